// The character pickers and the other dialogs the pages open, run modally
// over the main window.
#include "settings/pages/adapter/charger_sheet.h"
#include "settings/pages/adf/adf_rule_dialogs.h"
#include "settings/pages/family_a/connect_label_request.h"
#include "settings/pages/interface/bluetooth_dialogs.h"
#include "settings/pages/operation/data_compare_dialogs.h"
#include "settings/pages/output/code_mark_dialogs.h"
#include "settings/pages/symbology/isbt128_dialogs.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"
#include "settings/window/main_window.h"
#include "settings/window/pickers/dlg_isbt128_def.h"
#include "settings/window/pickers/dlg_isbt128_output_tbl.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii2.h"
#include "settings/window/pickers/select_ascii4.h"

namespace tarnel {

// Runs the window's modal dialogs for the settings pages and hands back what the user chose.
// RegisterPageDialogs enters a handler for each dialog kind in pageDialogs_; an editing handler
// loads the request into a local dialog, runs it and writes the request only after OK, so a cancel
// returns false with the caller's data untouched. PickCells returns a new vector instead, or
// nullopt on cancel.
std::optional<std::vector<CHAR_CELL>> CPrjTarnelDlg::PickCells(const CellPickRequest& request) {
  CSelectAscii dialog(kit_.profile, current_, this);
  dialog.SetCells(request.options, request.cells.data());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<CHAR_CELL> result(request.options.capacity);
  dialog.GetCells(result.data());
  return result;
}

// The handlers run later, through the captured this: they see current_ and messages_ as they are
// then, and must not be called once the window is gone.
void CPrjTarnelDlg::RegisterPageDialogs() {
  pageDialogs_.Add(kConversionPairPicker, [this](PairPickRequest& request) {
    CSelectAscii2 dialog(kit_.profile, *messages_, this);
    dialog.SetCells(request.capacity, request.search.data(), request.conversion.data(),
                    request.codeType, request.heading, request.start);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Both vectors are overwritten through bare pointers and cannot grow here, so the caller must
    // size them for the capacity it passes.
    dialog.GetCells(request.search.data(), request.conversion.data());
    return true;
  });
  pageDialogs_.Add(kCodeMarkPicker, [this](CodeMarkPickRequest& request) {
    CSelectAscii4 dialog(kit_.profile, current_, *messages_, this);
    dialog.SetCells(request.marks.data(), request.specialAvailable);
    if (dialog.exec() != QDialog::Accepted) return false;
    // GetCells gets no length, so the buffer takes the size of the incoming marks: three marks in,
    // three cells out. The kCellEmpty prefill makes a cell the dialog leaves unwritten read as
    // empty, not as its former mark.
    std::vector<CHAR_CELL> result(request.marks.size(), CHAR_CELL{{}, kCellEmpty});
    dialog.GetCells(result.data());
    request.marks = std::move(result);
    return true;
  });
  pageDialogs_.Add(kIsbtIdTableDialog, [this](IsbtIdTableEdit& edit) {
    CDlgISBT128Def dialog(edit.flags.data(), *messages_, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.GetFlags(edit.flags.data());
    return true;
  });
  pageDialogs_.Add(kIsbtOutputTablesDialog, [this](IsbtOutputTablesEdit& edit) {
    CDlgISBT128OutputTbl dialog(edit.tables.data(), edit.advanced, FirstSpecificName(current_),
                                *messages_, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.GetTables(edit.tables.data());
    return true;
  });
  pageDialogs_.Add(kBluetoothSpecificDialog,
                   [this](BluetoothBlock& block) { return EditBluetoothSpecific(block); });
  pageDialogs_.Add(kDataFileDialog, [this](DataFileChoice& choice) {
    // chosen is assigned on a cancel too; an empty path is the sign that no file was picked.
    choice.chosen = ChooseDataFile(choice.proposedPath);
    return !choice.chosen.empty();
  });
  // A page's connection label: the preview, or the label dialog with the
  // page's cell sizes and then the print.
  pageDialogs_.Add(kConnectLabelDialog, [this](ConnectLabelRequest& request) {
    // A preview ends here with true, before any label dialog is made.
    if (request.preview) {
      PreviewConnectLabel(request.target);
      return true;
    }
    CDlgCnnctLblPrint label(*messages_, this);
    label.commentLimitNotice = true;
    label.runPrintDialog = [this] { return RunLabelPrintDialog(); };
    label.SetConnectionData(request.target, request.kind);
    if (request.targetError) label.destinationError = request.targetError;
    if (!request.cellRows.empty()) {
      std::vector<std::pair<int, int>> rows;
      for (const CellSizeChoice& r : request.cellRows) rows.emplace_back(r.textId, r.cellSize);
      label.SetCellRows(rows, request.chosenRow);
    }
    // A runLabelDialog set in env_ replaces the modal run, and its return value alone then decides
    // between print and cancel.
    const bool printed =
        env_.runLabelDialog ? env_.runLabelDialog(label) : label.exec() == QDialog::Accepted;
    if (!printed) return false;
    // Filled from the label's fields, not from the request, because the dialog may have changed
    // them. The handler returns the print's result, so false does not have to mean a cancel.
    ConnectLabelChoice choice;
    choice.destination = label.destination;
    choice.comment = label.comment;
    choice.kind = label.kind;
    choice.reverseCode = label.reverseCode;
    choice.whiteOnBlack = label.whiteOnBlack;
    choice.cellSize = label.cellSize;
    return PrintConnectLabel(choice);
  });
  pageDialogs_.Add(kAdapterChoiceStep, [this](AdapterTick& choice) {
    AdapterChoiceChanged(choice.ticked);
    return true;
  });
}

// The label preview and print of the dialog are the window's own.
bool CPrjTarnelDlg::EditBluetoothSpecific(BluetoothBlock& block) {
  CDlgBluetoothSP dialog(*messages_, current_.Bluetooth.availBluetoothLocalname != 0,
                         extendedOptions_, this);
  dialog.stealthNoteAlways = windowKit_.stealthNoteAlways;
  dialog.labelCells = CellSizesFor(ModelRules(), ModelSeries());
  dialog.previewConnectLabel = [this](const std::string& address) { PreviewConnectLabel(address); };
  // Printing happens while the dialog is still open: a later cancel drops the edits to block but
  // not a label already printed.
  dialog.printConnectLabel = [this](const ConnectLabelChoice& choice) {
    PrintConnectLabel(choice);
  };
  dialog.runPrintDialog = [this] { return RunLabelPrintDialog(); };
  dialog.SetBluetoothData(block);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.GetBluetoothData(&block);
  return true;
}

}  // namespace tarnel
