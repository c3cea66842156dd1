#pragma once
// An editable box of serial ports. Ports are device paths a user may type
// (a Bluetooth binding, a pseudo-terminal no enumeration lists); the ports
// the box lists are offered in its drop-down only. What is typed is the port
// used: it is never completed to a listed port that begins with it (`pts/1`
// is not `pts/13`), and Enter neither changes it nor the list.
#include <QComboBox>

namespace plat {

QComboBox* MakePortBox(QWidget* parent);

}  // namespace plat
