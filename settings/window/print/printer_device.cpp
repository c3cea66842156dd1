/*
 * Looks up the print module's factory by name at run time and gives the caller ownership of the
 * printer made.
 */
#include "settings/window/print/printer_device.h"

#include "settings/link/tools/module_factory.h"

namespace tarnel {

std::unique_ptr<PrinterDevice> LoadPrinterDevice() {
  using Factory = PrinterDevice* (*)();
  auto factory = reinterpret_cast<Factory>(ModuleFactory(kPrintModule, kPrinterDeviceFactory));
  return std::unique_ptr<PrinterDevice>(factory ? factory() : nullptr);
}

}  // namespace tarnel
