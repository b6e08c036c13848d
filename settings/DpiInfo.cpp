#include "settings/DpiInfo.h"

#include "settings/LittleEndian.h"

namespace settings {

DpiInfo::Bytes DpiInfo::ToBytes() const {
  Bytes bytes{};
  PutLe32(&bytes[0], Separate);
  PutLe32(&bytes[4], Level);
  PutLe32(&bytes[8], LevelX);
  PutLe32(&bytes[12], LevelY);
  return bytes;
}

DpiInfo DpiInfo::FromBytes(const Bytes& bytes) {
  return DpiInfo{GetLe32(&bytes[0]), GetLe32(&bytes[4]), GetLe32(&bytes[8]), GetLe32(&bytes[12])};
}

}  // namespace settings
