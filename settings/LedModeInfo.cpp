#include "settings/LedModeInfo.h"

#include "settings/LittleEndian.h"

namespace settings {

LedModeInfo::Bytes LedModeInfo::ToBytes() const {
  Bytes bytes{};
  PutLe32(&bytes[0], Direction);
  PutLe32(&bytes[4], Brightness);
  PutLe32(&bytes[8], Rate);
  return bytes;
}

LedModeInfo LedModeInfo::FromBytes(const Bytes& bytes) {
  return LedModeInfo{GetLe32(&bytes[0]), GetLe32(&bytes[4]), GetLe32(&bytes[8])};
}

}  // namespace settings
