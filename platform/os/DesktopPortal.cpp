#include "platform/os/DesktopPortal.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::os {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooserInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
// How long the portal may take to take the question (it may be started
// for it); the user's choosing itself has no limit.
constexpr int kCallTimeoutMs = 10000;

// Response codes of a portal request.
constexpr dbus_uint32_t kResponseSuccess = 0;
constexpr dbus_uint32_t kResponseCancelled = 1;

struct ErrorGuard {
  DBusError error;
  ErrorGuard() { dbus_error_init(&error); }
  ~ErrorGuard() { dbus_error_free(&error); }
  bool Set() const { return dbus_error_is_set(&error); }
};

struct MessageRef {
  DBusMessage* message;
  explicit MessageRef(DBusMessage* m) : message(m) {}
  ~MessageRef() {
    if (message) dbus_message_unref(message);
  }
  MessageRef(const MessageRef&) = delete;
  MessageRef& operator=(const MessageRef&) = delete;
};

// ---- building the options dictionary a{sv} ------------------------------------

class OptionWriter {
 public:
  explicit OptionWriter(DBusMessageIter* dict) : dict_(dict) {}

  void String(const char* key, const std::string& value) {
    Entry(key, "s", [&](DBusMessageIter* v) {
      const char* text = value.c_str();
      dbus_message_iter_append_basic(v, DBUS_TYPE_STRING, &text);
    });
  }
  void Bool(const char* key, bool value) {
    Entry(key, "b", [&](DBusMessageIter* v) {
      dbus_bool_t b = value ? TRUE : FALSE;
      dbus_message_iter_append_basic(v, DBUS_TYPE_BOOLEAN, &b);
    });
  }
  // A path as the portal takes it: bytes ending in a zero.
  void Bytes(const char* key, const std::string& value) {
    Entry(key, "ay", [&](DBusMessageIter* v) {
      DBusMessageIter array;
      dbus_message_iter_open_container(v, DBUS_TYPE_ARRAY, "y", &array);
      const char* data = value.c_str();
      dbus_message_iter_append_fixed_array(&array, DBUS_TYPE_BYTE, &data, int(value.size() + 1));
      dbus_message_iter_close_container(v, &array);
    });
  }
  // One filter (name, [(0, glob)]) as the list "filters" and as the current one.
  void Filter(const std::string& name, const std::string& pattern) {
    Entry("filters", "a(sa(us))", [&](DBusMessageIter* v) {
      DBusMessageIter list;
      dbus_message_iter_open_container(v, DBUS_TYPE_ARRAY, "(sa(us))", &list);
      FilterStruct(&list, name, pattern);
      dbus_message_iter_close_container(v, &list);
    });
    Entry("current_filter", "(sa(us))", [&](DBusMessageIter* v) { FilterStruct(v, name, pattern); });
  }

 private:
  template <typename F>
  void Entry(const char* key, const char* signature, F value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(dict_, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    value(&variant);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict_, &entry);
  }
  static void FilterStruct(DBusMessageIter* into, const std::string& name, const std::string& pattern) {
    DBusMessageIter filter, globs, glob;
    dbus_message_iter_open_container(into, DBUS_TYPE_STRUCT, nullptr, &filter);
    const char* text = name.c_str();
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &text);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &globs);
    dbus_message_iter_open_container(&globs, DBUS_TYPE_STRUCT, nullptr, &glob);
    dbus_uint32_t kind = 0;  // 0: a glob pattern, 1: a MIME type
    dbus_message_iter_append_basic(&glob, DBUS_TYPE_UINT32, &kind);
    const char* globText = pattern.c_str();
    dbus_message_iter_append_basic(&glob, DBUS_TYPE_STRING, &globText);
    dbus_message_iter_close_container(&globs, &glob);
    dbus_message_iter_close_container(&filter, &globs);
    dbus_message_iter_close_container(into, &filter);
  }

  DBusMessageIter* dict_;
};

// ---- the bus --------------------------------------------------------------------

bool NameListed(DBusConnection* bus, const char* method) {
  MessageRef call(
      dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, method));
  if (!call.message) return false;
  ErrorGuard error;
  MessageRef reply(
      dbus_connection_send_with_reply_and_block(bus, call.message, kCallTimeoutMs, &error.error));
  if (!reply.message) return false;
  DBusMessageIter it, names;
  if (!dbus_message_iter_init(reply.message, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY)
    return false;
  dbus_message_iter_recurse(&it, &names);
  for (; dbus_message_iter_get_arg_type(&names) == DBUS_TYPE_STRING; dbus_message_iter_next(&names)) {
    const char* name = nullptr;
    dbus_message_iter_get_basic(&names, &name);
    if (name && std::strcmp(name, kPortalName) == 0) return true;
  }
  return false;
}

// The object path the portal gives the request with `token`, so the
// answer can be listened for before the question is asked.
std::string RequestPath(const char* uniqueName, const std::string& token) {
  std::string sender = uniqueName && uniqueName[0] == ':' ? uniqueName + 1 : (uniqueName ? uniqueName : "");
  for (char& c : sender)
    if (c == '.') c = '_';
  return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

std::string MatchRule(const std::string& path) {
  return "type='signal',interface='" + std::string(kRequestInterface) + "',member='Response',path='" + path +
         "'";
}

std::string NextToken() {
  static std::atomic<unsigned> counter{0};
  return "brontel" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

struct PortalFileCall::Connection {
  DBusConnection* bus = nullptr;
  ~Connection() {
    if (bus) {
      dbus_connection_close(bus);
      dbus_connection_unref(bus);
    }
  }
};

PortalFileCall::PortalFileCall(std::unique_ptr<Connection> connection, std::string handle)
    : connection_(std::move(connection)), handle_(std::move(handle)) {}

PortalFileCall::~PortalFileCall() {
  if (state_ != State::kWaiting || !connection_ || !dbus_connection_get_is_connected(connection_->bus))
    return;
  // Left unanswered (the program is going): the portal closes its chooser.
  MessageRef close(dbus_message_new_method_call(kPortalName, handle_.c_str(), kRequestInterface, "Close"));
  if (close.message) {
    dbus_message_set_no_reply(close.message, TRUE);
    dbus_connection_send(connection_->bus, close.message, nullptr);
    dbus_connection_flush(connection_->bus);
  }
}

std::unique_ptr<PortalFileCall> PortalFileCall::Start(const PortalFileQuery& query) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || address[0] == '\0') return nullptr;
  ErrorGuard error;
  auto connection = std::make_unique<Connection>();
  connection->bus = dbus_connection_open_private(address, &error.error);
  if (!connection->bus) return nullptr;
  dbus_connection_set_exit_on_disconnect(connection->bus, FALSE);
  if (!dbus_bus_register(connection->bus, &error.error)) return nullptr;
  DBusConnection* bus = connection->bus;

  if (!dbus_bus_name_has_owner(bus, kPortalName, &error.error) && !NameListed(bus, "ListActivatableNames"))
    return nullptr;

  const std::string token = NextToken();
  std::string handle = RequestPath(dbus_bus_get_unique_name(bus), token);
  dbus_bus_add_match(bus, MatchRule(handle).c_str(), nullptr);

  MessageRef call(dbus_message_new_method_call(kPortalName, kPortalPath, kChooserInterface,
                                               query.open ? "OpenFile" : "SaveFile"));
  if (!call.message) return nullptr;
  DBusMessageIter args, dict;
  dbus_message_iter_init_append(call.message, &args);
  const char* parent = "";
  const char* title = query.title.c_str();
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
  OptionWriter options(&dict);
  options.String("handle_token", token);
  if (!query.acceptLabel.empty()) options.String("accept_label", query.acceptLabel);
  options.Bool("modal", true);
  if (!query.pattern.empty()) options.Filter(query.filterName, query.pattern);
  if (!query.open && !query.proposedName.empty()) options.String("current_name", query.proposedName);
  if (!query.folder.empty()) options.Bytes("current_folder", query.folder);
  dbus_message_iter_close_container(&args, &dict);

  MessageRef reply(
      dbus_connection_send_with_reply_and_block(bus, call.message, kCallTimeoutMs, &error.error));
  if (!reply.message) return nullptr;
  const char* given = nullptr;
  if (!dbus_message_get_args(reply.message, &error.error, DBUS_TYPE_OBJECT_PATH, &given, DBUS_TYPE_INVALID))
    return nullptr;
  // An older portal names the request itself: listen there instead.
  if (given && handle != given) {
    dbus_bus_remove_match(bus, MatchRule(handle).c_str(), nullptr);
    handle = given;
    dbus_bus_add_match(bus, MatchRule(handle).c_str(), nullptr);
  }
  return std::unique_ptr<PortalFileCall>(new PortalFileCall(std::move(connection), handle));
}

PortalFileCall::State PortalFileCall::Poll(int timeoutMs) {
  if (state_ != State::kWaiting) return state_;
  DBusConnection* bus = connection_->bus;
  if (!dbus_connection_read_write(bus, timeoutMs) || !dbus_connection_get_is_connected(bus)) {
    state_ = State::kFailed;
    return state_;
  }
  while (state_ == State::kWaiting) {
    MessageRef message(dbus_connection_pop_message(bus));
    if (!message.message) break;
    state_ = TakeResponse(message.message);
  }
  if (state_ == State::kWaiting && !dbus_connection_get_is_connected(bus)) state_ = State::kFailed;
  return state_;
}

PortalFileCall::State PortalFileCall::TakeResponse(void* raw) {
  auto* message = static_cast<DBusMessage*>(raw);
  if (!dbus_message_is_signal(message, kRequestInterface, "Response")) return State::kWaiting;
  const char* path = dbus_message_get_path(message);
  if (path == nullptr || handle_ != path) return State::kWaiting;
  DBusMessageIter it;
  if (!dbus_message_iter_init(message, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_UINT32)
    return State::kFailed;
  dbus_uint32_t response = 0;
  dbus_message_iter_get_basic(&it, &response);
  if (response == kResponseCancelled) return State::kCancelled;
  if (response != kResponseSuccess) return State::kFailed;
  // results a{sv}: the first of "uris" (as).
  if (!dbus_message_iter_next(&it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY)
    return State::kFailed;
  DBusMessageIter dict;
  dbus_message_iter_recurse(&it, &dict);
  for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
    DBusMessageIter entry, variant, uris;
    dbus_message_iter_recurse(&dict, &entry);
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    if (key == nullptr || std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&entry)) continue;
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
    dbus_message_iter_recurse(&variant, &uris);
    if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) continue;
    const char* uri = nullptr;
    dbus_message_iter_get_basic(&uris, &uri);
    path_ = PathFromFileUri(uri ? uri : "");
    return path_.empty() ? State::kFailed : State::kChosen;
  }
  return State::kFailed;
}

std::string PathFromFileUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) return {};
  uri.remove_prefix(kScheme.size());
  // Only this machine's files: no host, or "localhost".
  const size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view host = uri.substr(0, slash);
  if (!host.empty() && host != "localhost") return {};
  uri.remove_prefix(slash);
  std::string path;
  for (size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] != '%') {
      path += uri[i];
      continue;
    }
    const int high = i + 2 < uri.size() ? HexValue(uri[i + 1]) : -1;
    const int low = i + 2 < uri.size() ? HexValue(uri[i + 2]) : -1;
    if (high < 0 || low < 0) return {};
    const char c = char(high * 16 + low);
    if (c == '\0') return {};
    path += c;
    i += 2;
  }
  return path;
}

}  // namespace platform::os
