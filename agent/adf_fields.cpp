#include "agent/adf_fields.h"

#include "settings/core/files/adf_block_codec_impl.h"

namespace voskel {

bool DecodeAdfFileBlock(const tarnel::ADF_FILE_IMAGE& block, ADF_FIELDS& fields) {
  fields = ADF_FIELDS{};
  return tarnel::adf_detail::DecodeFileForm(block, fields);
}

bool EncodeAdfReaderBlock(const ADF_FIELDS& fields, tarnel::ADF_IMAGE& block, size_t* length) {
  // The codec's messages have no one to show them to here: a plain false.
  const plat::UiServices quiet;
  return tarnel::adf_detail::EncodeReaderBlock(quiet, fields, false, block, length);
}

}  // namespace voskel
