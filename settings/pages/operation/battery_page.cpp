// Battery page: the battery-level check or its indication, and the battery
// type, each shown by its model key.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Each of the three groups has its own availability flag, and its gate must name the frame
// together with both radios, or a radio would stay behind without its frame. The groups start at y
// 0, 40 and 80. Hiding one leaves its place empty and does not move the others.
const PageDeclaration& BatteryPage() {
  // The order inside a Radios list is not always the order on screen. The level check lists 5078
  // before 5079 and the indication lists 5082 before 5083, although the second of each pair is
  // drawn above the first; the battery type lists its radios from top to bottom. The list order is
  // all the binding gets to tell the two choices apart, so sorting it to match the layout would
  // exchange their meaning.
  static const PageDeclaration page{
      .id = PageId::Battery,
      .className = "CFrameBattery",
      .dialogId = 5074,
      .treeTextId = 11892,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::NotCalled,
      .widthDu = 330,
      .heightDu = 263,
      // The level and the indication groups never show together (a model
      // definition with both is refused); they keep places of their own.
      .controls = {{5080, ControlKind::GroupBox, 11893, 0, 0, 150, 34},
                   {5079, ControlKind::Radio, 10221, 9, 10, 130, 10},
                   {5078, ControlKind::Radio, 10222, 9, 21, 130, 10},
                   {5077, ControlKind::GroupBox, 11900, 0, 40, 150, 34},
                   {5075, ControlKind::Radio, 11901, 9, 50, 130, 10},
                   {5076, ControlKind::Radio, 11902, 9, 61, 130, 10},
                   {5081, ControlKind::GroupBox, 11895, 0, 80, 200, 34},
                   {5083, ControlKind::Radio, 11896, 9, 90, 180, 10},
                   {5082, ControlKind::Radio, 11897, 9, 101, 180, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({5078, 5079}, Field<&SETTINGS::Battery, &BatteryValues::levelCheck>()),
                   Radios({5075, 5076}, Field<&SETTINGS::Battery, &BatteryValues::type>()),
                   Radios({5082, 5083}, Field<&SETTINGS::Battery, &BatteryValues::levelDisplay>()),
                   Gate({5080, 5079, 5078},
                        WhenAvail({Avail<&SETTINGS::Battery, &BatteryAvail::availChkBattery>()}),
                        GateMode::Hide),
                   Gate({5081, 5083, 5082},
                        WhenAvail({Avail<&SETTINGS::Battery, &BatteryAvail::availDispBattery>()}),
                        GateMode::Hide),
                   Gate({5077, 5075, 5076},
                        WhenAvail({Avail<&SETTINGS::Battery, &BatteryAvail::availBatteryType>()}),
                        GateMode::Hide),
                   LoadNote(Field<&SETTINGS::Battery, &BatteryValues::type>(), {}, 0),
                   Note(5082, 11899), Note(5083, 11898), Note(5079, 0), Note(5078, 19950),
                   Note(5075, 19951), Note(5076, 19952)},
  };
  return page;
}

}  // namespace tarnel
