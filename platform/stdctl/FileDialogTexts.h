#pragma once
// The words of the layer's file dialogs and of the places they list. The
// defaults are English; a program with its own language file fills them
// from there.

#include <string>

namespace platform::stdctl {

struct FileDialogTexts {
  std::string openTitle = "Open";
  std::string saveTitle = "Save As";
  std::string folderLabel = "Folder:";
  std::string nameLabel = "File name:";
  std::string typeLabel = "Type:";
  std::string openButton = "Open";
  std::string saveButton = "Save";
  std::string cancelButton = "Cancel";
  std::string readOnly = "Open as read-only";
  std::string allFiles = "All files";
  // Message boxes: the path or file name, a line break, then this text.
  std::string noFolder = "This folder does not exist.";
  std::string notFound = "File not found. Check the file name and try again.";
  std::string replace = "This file already exists. Do you want to replace it?";
  // Places.
  std::string home = "Home";
  std::string desktop = "Desktop";
  std::string documents = "Documents";
};

// A folder the dialog offers in its list of places.
struct FilePlace {
  std::string label;
  std::string folder;  // with a trailing "/"
};

}  // namespace platform::stdctl
