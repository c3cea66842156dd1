#pragma once
// What the reader session takes of its family's kit, and where it learns
// which product rules the current model holds.
#include <functional>
#include <string>
#include <string_view>

#include "settings/core/model/model_rules.h"
#include "settings/link/protocol/protocol_rules.h"
#include "settings/link/protocol/protocol_timings.h"

namespace tarnel {

struct SessionRules {
  ProtocolTimings timings;
  ProtocolRules protocol;
  // The family's product rules; null: the model holds none.
  const ModelRules* models = nullptr;
  // The current model's series name, read afresh for each question since
  // applying another model changes it.
  std::function<std::string()> series;

  bool ModelHolds(std::string_view rule) const {
    if (!models || !series) return false;
    const std::string name = series();
    return models->Holds(rule, name) || models->In(rule, name);
  }

  // The sound download's session: its own waits and its own long-"PARA" models.
  SessionRules ForSoundDownload() const {
    SessionRules sound = *this;
    const CommandWaits& w = timings.soundWaits;
    sound.timings.paraWaitMs = w.paraMs;
    sound.timings.paraWaitBluetoothMs = w.paraBluetoothMs;
    sound.timings.queryWaitMs = w.otherMs;
    sound.timings.queryWaitBluetoothMs = w.otherBluetoothMs;
    if (w.textExtraBluetoothMs) sound.timings.textWaitExtraBluetoothMs = w.textExtraBluetoothMs;
    if (w.lineProbeBluetoothMs) sound.timings.ackWaitBluetoothMs = w.lineProbeBluetoothMs;
    sound.protocol.longParaWaitRule = protocol.soundLongParaWaitRule;
    return sound;
  }
};

}  // namespace tarnel
