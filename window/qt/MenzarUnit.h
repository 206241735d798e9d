#pragma once
// The converter window Form1: its controls at their designed places, the rule that re-lays them
// out on every size change, and the events that run the converter logic, the settings store, the
// version title and the help page.
//
// Controls (object names as designed): ToolBar1 with ToolButton1 ("&Help") and the checkable
// ToolButton2 ("More &units", the everyday units on or off, Alt+U), ConvFamilies (editable
// drop-down), ConvValue (value box) with its spinner ConvValueIncDec, ConvTypes (base units),
// ConvResults (result lines) and StatusBar1. Tab order ConvTypes, ConvValue, ConvFamilies; the tool
// bar, the spinner and ConvResults take no focus by Tab (Alt+H clicks Help, Alt+R goes to the
// results). Ctrl+F opens the find line over the top of the window. Changes the program makes to a
// list or a selection raise no event; every change of the value text recomputes the results.

#include "app/ConverterLogic.h"
#include "app/FormSequences.h"
#include "window/qt/MenzarUnitErrorBox.h"
#include "window/qt/MenzarUnitPlacement.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QStatusBar;
class QToolButton;

namespace menzar {

class TFamilyBox;
class TFindLine;
class TListBox;
class TToolBar;
class TUpDown;
class TValueLine;

class TForm1 final : public QWidget, private IConverterView {
    Q_OBJECT

public:
    // programPath: the running program's full path, as the system names it (bytes, whatever their
    // encoding); the settings key and the title come from it.
    // errorBox: where an error escaping a handler is shown; the platform's error box when empty.
    explicit TForm1(std::string programPath, TErrorBox errorBox = {});
    ~TForm1() override;

    // A query applied as Enter in the find line applies its first match (menzar --find); nothing
    // when it names no unit.
    void ApplyQuery(const std::string& query);

protected:
    void showEvent(QShowEvent* event) override;
    // Sets the window icon after the first exposure of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    // The results panel's colours for the current palette (light or dark).
    void ColourResults();
    // The quiet cue on the value box when its text is not read as a number.
    void MarkUnreadValue();
    // A slot that runs a handler of the window's or an operation of the converter logic (of
    // `object`) through the one catch point of the window's handlers.
    template <typename Object, typename... Args>
    auto Guarded(Object& object, void (Object::*handler)(Args...));

    // The window's handlers.
    void FormShow();
    void FormClose();
    void FormResize();
    void ToolButton1Click();
    void ConvValueChange(const QString& text);
    void ConvResultsClick(int row);
    // A match of the find line applied: the controls show the converter's state again.
    void FindLineApplied(const std::optional<std::string>& sentence);
    // The sentence of the selected result line, shown and copied.
    void ShowResultSentence();
    void ShowSentence(const std::string& sentence);

    // The converter logic's changes, mirrored into the controls.
    void FamiliesChanged() override;
    void TypesChanged() override;
    void ValueTextChanged() override;
    void ResultsChanged() override;

    const std::string programPath_;
    TErrorBox errorBox_;
    TConverterLogic logic_;
    TWidgetPlacement placement_;
    TFormSequences sequences_;

    TToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    TFamilyBox* ConvFamilies = nullptr;
    TValueLine* ConvValue = nullptr;
    TUpDown* ConvValueIncDec = nullptr;
    TListBox* ConvTypes = nullptr;
    TListBox* ConvResults = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* statusText_ = nullptr;
    TFindLine* FindLine = nullptr;
};

} // namespace menzar
