// A stand-in for the desktop portal's file chooser, for tests: it takes the
// name org.freedesktop.portal.Desktop on the session bus of
// DBUS_SESSION_BUS_ADDRESS, writes each OpenFile or SaveFile question it is
// asked to a log file (one "key=value" line per argument, then "end"), and
// answers at once as told:
//
//   brontel-fake-portal LOG --choose PATH   the user chose PATH
//   brontel-fake-portal LOG --cancel        the user cancelled
//   brontel-fake-portal LOG --refuse        the call fails (no chooser here)
//
// It prints "ready" on standard output once it owns the name.

#include <dbus/dbus.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr const char* kName = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooser = "org.freedesktop.portal.FileChooser";

std::string FileUri(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

// "(name|glob)" of the first filter of a(sa(us)).
std::string FilterText(DBusMessageIter* variant) {
  DBusMessageIter list, filter, globs, glob;
  dbus_message_iter_recurse(variant, &list);
  if (dbus_message_iter_get_arg_type(&list) != DBUS_TYPE_STRUCT) return "?";
  dbus_message_iter_recurse(&list, &filter);
  const char* name = "";
  dbus_message_iter_get_basic(&filter, &name);
  dbus_message_iter_next(&filter);
  dbus_message_iter_recurse(&filter, &globs);
  dbus_message_iter_recurse(&globs, &glob);
  dbus_uint32_t kind = 9;
  dbus_message_iter_get_basic(&glob, &kind);
  dbus_message_iter_next(&glob);
  const char* pattern = "";
  dbus_message_iter_get_basic(&glob, &pattern);
  return std::string(name) + "|" + std::to_string(kind) + "|" + pattern;
}

// Logs the question; returns the handle token.
std::string LogQuestion(DBusMessage* call, const char* logPath) {
  std::ofstream log(logPath, std::ios::app);
  log << "method=" << dbus_message_get_member(call) << "\n";
  DBusMessageIter args, dict;
  dbus_message_iter_init(call, &args);
  const char* parent = "";
  const char* title = "";
  dbus_message_iter_get_basic(&args, &parent);
  dbus_message_iter_next(&args);
  dbus_message_iter_get_basic(&args, &title);
  dbus_message_iter_next(&args);
  log << "title=" << title << "\n";
  std::string token;
  dbus_message_iter_recurse(&args, &dict);
  for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
    DBusMessageIter entry, variant;
    dbus_message_iter_recurse(&dict, &entry);
    const char* key = "";
    dbus_message_iter_get_basic(&entry, &key);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &variant);
    const int type = dbus_message_iter_get_arg_type(&variant);
    std::string value;
    if (type == DBUS_TYPE_STRING) {
      const char* s = "";
      dbus_message_iter_get_basic(&variant, &s);
      value = s;
    } else if (type == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t b = FALSE;
      dbus_message_iter_get_basic(&variant, &b);
      value = b ? "true" : "false";
    } else if (std::strcmp(key, "current_folder") == 0) {
      DBusMessageIter bytes;
      dbus_message_iter_recurse(&variant, &bytes);
      const char* data = nullptr;
      int n = 0;
      dbus_message_iter_get_fixed_array(&bytes, &data, &n);
      // The path ends in a zero byte, which the log shows as "\0".
      value = n > 0 && data[n - 1] == '\0' ? std::string(data, size_t(n - 1)) + "\\0"
                                           : std::string(data, size_t(n));
    } else if (std::strcmp(key, "filters") == 0) {
      // How many filters, then the first.
      value = std::to_string(dbus_message_iter_get_element_count(&variant)) + ":" + FilterText(&variant);
    } else if (std::strcmp(key, "current_filter") == 0) {
      DBusMessageIter filter, globs, glob;
      dbus_message_iter_recurse(&variant, &filter);
      const char* name = "";
      dbus_message_iter_get_basic(&filter, &name);
      dbus_message_iter_next(&filter);
      dbus_message_iter_recurse(&filter, &globs);
      dbus_message_iter_recurse(&globs, &glob);
      dbus_message_iter_next(&glob);
      const char* pattern = "";
      dbus_message_iter_get_basic(&glob, &pattern);
      value = std::string(name) + "|" + pattern;
    } else {
      value = "(type " + std::to_string(type) + ")";
    }
    if (std::strcmp(key, "handle_token") == 0) token = value;
    log << key << "=" << value << "\n";
  }
  log << "end\n";
  return token;
}

void Answer(DBusConnection* bus, DBusMessage* call, const std::string& token, const char* mode,
            const char* path) {
  std::string sender = dbus_message_get_sender(call) + 1;  // without ':'
  for (char& c : sender)
    if (c == '.') c = '_';
  const std::string handle = std::string(kPath) + "/request/" + sender + "/" + token;
  DBusMessage* reply = dbus_message_new_method_return(call);
  const char* h = handle.c_str();
  dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &h, DBUS_TYPE_INVALID);
  dbus_connection_send(bus, reply, nullptr);
  dbus_message_unref(reply);

  DBusMessage* signal = dbus_message_new_signal(h, "org.freedesktop.portal.Request", "Response");
  dbus_message_set_destination(signal, dbus_message_get_sender(call));
  const bool chosen = std::strcmp(mode, "--choose") == 0;
  dbus_uint32_t response = chosen ? 0 : 1;
  DBusMessageIter args, dict, entry, variant, uris;
  dbus_message_iter_init_append(signal, &args);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &response);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
  if (chosen) {
    const char* key = "uris";
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
    const std::string uri = FileUri(path);
    const char* u = uri.c_str();
    dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &u);
    dbus_message_iter_close_container(&variant, &uris);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
  }
  dbus_message_iter_close_container(&args, &dict);
  dbus_connection_send(bus, signal, nullptr);
  dbus_message_unref(signal);
  dbus_connection_flush(bus);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LOG --choose PATH | --cancel | --refuse\n", argv[0]);
    return 2;
  }
  const char* logPath = argv[1];
  const char* mode = argv[2];
  const char* chosen = argc > 3 ? argv[3] : "";
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &error);
  if (!bus) {
    std::fprintf(stderr, "fake portal: %s\n", error.message);
    return 1;
  }
  if (dbus_bus_request_name(bus, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
      DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::fprintf(stderr, "fake portal: the name is taken\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // A question may have come in with the name's reply: look at what is
  // queued before waiting for more.
  do {
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
      const bool question = dbus_message_is_method_call(message, kChooser, "OpenFile") ||
                            dbus_message_is_method_call(message, kChooser, "SaveFile");
      if (question) {
        const std::string token = LogQuestion(message, logPath);
        if (std::strcmp(mode, "--refuse") == 0) {
          DBusMessage* reply =
              dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "no file chooser here");
          dbus_connection_send(bus, reply, nullptr);
          dbus_message_unref(reply);
          dbus_connection_flush(bus);
        } else {
          Answer(bus, message, token, mode, chosen);
        }
      }
      dbus_message_unref(message);
    }
  } while (dbus_connection_read_write(bus, -1));
  return 0;
}
