#pragma once
// Control ids of family A's serial page beside the Bluetooth block: the
// communication mode, buffering and reading on the charger.
namespace tarnel::serial_link {

inline constexpr int kCommGroup = 5233, kNoAck = 5234, kAckNak = 5235, kPackHost = 5236,
                     kPackAdapter = 5237;
// Buffering beside the communication mode, reading on the charger behind
// the specific settings.
inline constexpr int kBufferGroup = 5238, kBufferOff = 5239, kBufferOn = 5240;
inline constexpr int kStartGroup = 5241, kStartAuto = 5242, kStartTrigger = 5243;
inline constexpr int kCharger = 5244;
// No byte of the block and no key of the setting file holds buffering or
// reading on the charger: each shows greyed with this note beside it.
inline constexpr int kBufferNote = 5245, kChargerNote = 5246;
// Beside the connection method where a read from the reader cannot tell it.
inline constexpr int kMethodNote = 5248;

}  // namespace tarnel::serial_link
