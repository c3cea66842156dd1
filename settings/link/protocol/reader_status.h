#pragma once
// What a step of reader work ended with: a code the caller can branch on
// and the text id of the message the user is shown for it (0 when there is
// none, or when the caller picks the text).
namespace tarnel {

enum class StatusCode {
  Ok,
  PortNotOpen,    // the port is not open or cannot be opened / set
  NoAnswer,       // silence until the wait ran out
  Refused,        // NAK, or no acknowledgement after every try
  NotCommitted,   // the commit was answered WRITENG or not at all
  BadReply,       // a reply that fails its checks or does not fit its field
  Overflow,       // a reply longer than the reply buffer
  SendFailed,     // the bytes could not be written (a cut line)
  ModelMismatch,  // another model or version than the one edited
  ModelUnknown,   // no row of the model list
  ListMissing,    // the model list cannot be read
  NotConverted,   // the settings or the image do not convert
  Cancelled,      // the user said no or stopped
  FileInvalid,    // a firmware file that is not for this reader
};

struct Status {
  StatusCode code = StatusCode::Ok;
  int textId = 0;

  static Status Done() { return {}; }
  static Status Failed(StatusCode code, int textId = 0) { return {code, textId}; }
  bool ok() const { return code == StatusCode::Ok; }
  explicit operator bool() const { return ok(); }
};

}  // namespace tarnel
