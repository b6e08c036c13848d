#include "buttons/menu/BmpMenuInfo.h"

#include "skin/TextCodec.h"

namespace buttons {

tagBMPMENUINFO MakeMenuInfo(std::string_view text, int id) {
  tagBMPMENUINFO info;
  info.Text = skin::TruncateToUtf16Units(text, tagBMPMENUINFO::kMaxTextUnits);
  info.Id = id;
  return info;
}

}  // namespace buttons
