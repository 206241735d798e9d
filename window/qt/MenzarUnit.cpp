#include "window/qt/MenzarUnit.h"

#include "app/HelpPage.h"
#include "app/SettingsStore.h"
#include "app/StatusLine.h"
#include "app/ValueCue.h"
#include "app/VersionInfo.h"
#include "app/WindowColours.h"
#include "app/WindowLayout.h"
#include "platform/LockWait.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitFindLine.h"
#include "window/qt/MenzarUnitImages.h"
#include "window/qt/MenzarUnitListBox.h"
#include "window/qt/MenzarUnitPlacement.h"
#include "window/qt/MenzarUnitSpinner.h"
#include "window/qt/MenzarUnitToolBar.h"
#include "window/qt/MenzarUnitValueLine.h"
#include "window/qt/MenzarUnitWindowAccessible.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

namespace menzar {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// A control with its designed name and the name assistive technology reads out.
template <typename Control>
Control* Named(Control* control, const char* name, const QString& accessibleName) {
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    return control;
}

void Place(QWidget& control, const TBounds& bounds) {
    control.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

QColor ToQColor(const TColour& colour) {
    return QColor(colour.Red, colour.Green, colour.Blue);
}

// The lightness of their tints on a dark palette: dark, so the palette's light text reads on them.
constexpr int DarkTintLightness = 56;

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

// A designed light background as it is on a light palette; on a dark one, a dark tint of the
// same hue, so the control reads as the same on both.
QColor Tint(const QPalette& palette, const TColour& designed) {
    const QColor light = ToQColor(designed);
    if (!IsDark(palette)) return light;
    return QColor::fromHsl(light.hslHue(), light.hslSaturation(), DarkTintLightness).toRgb();
}

// The sizes a window icon is drawn at; desktops take larger ones from the installed icon theme.
QIcon ProgramIcon() {
    QIcon icon;
    for (const TRawImage* image : {&ProgramIcon16, &ProgramIcon32, &ProgramIcon48})
        icon.addPixmap(Pixmap(*image));
    return icon;
}

} // namespace

TForm1::TForm1(std::string programPath, TErrorBox errorBox)
    : programPath_(std::move(programPath)),
      errorBox_(errorBox ? std::move(errorBox) : CriticalErrorBox(this)), logic_(*this),
      // The designed start placement, kept on the screen as the desktop's scaling makes it.
      placement_(*this, FittedInto(design::WindowOuter, PrimaryScreenArea().Available)),
      sequences_(programPath_, logic_) {
    InstallWindowAccessible();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(design::FontPixelHeight);
    setFont(font);
    CreateControls();
    setMinimumSize(design::MinimumOuterWidth - design::FrameWidth,
                   design::MinimumOuterHeight - design::FrameHeight);
}

TForm1::~TForm1() = default;

template <typename Object, typename... Args>
auto TForm1::Guarded(Object& object, void (Object::*handler)(Args...)) {
    return [this, &object, handler](Args... args) {
        RunGuarded(errorBox_, [&] { (object.*handler)(args...); });
    };
}

void TForm1::CreateControls() {
    ToolBar1 = Named(new TToolBar(this), "ToolBar1", tr("Tool bar"));
    ToolButton1 = Named(new QToolButton(ToolBar1), "ToolButton1", tr("Help"));
    ToolButton1->setText(tr("&Help"));
    ToolButton1->setIcon(Pixmap(HelpImage));
    ToolButton1->setIconSize(QSize(24, 24));
    ToolButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton1->setAutoRaise(true);
    ToolButton1->setFixedHeight(design::ToolButtonHeight);
    ToolButton1->setFocusPolicy(Qt::NoFocus);
    ToolButton1->setToolTip(tr("Open the help page (Alt+H)"));
    ToolBar1->AddButton(ToolButton1);
    connect(ToolButton1, &QToolButton::clicked, this, Guarded(*this, &TForm1::ToolButton1Click));

    ToolButton2 = Named(new QToolButton(ToolBar1), "ToolButton2", tr("More units"));
    ToolButton2->setText(tr("More &units"));
    ToolButton2->setCheckable(true);
    ToolButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolButton2->setAutoRaise(true);
    ToolButton2->setFixedHeight(design::ToolButtonHeight);
    ToolButton2->setFocusPolicy(Qt::NoFocus);
    ToolButton2->setToolTip(
        tr("Everyday units such as mph, kWh and N, and their families (Alt+U)"));
    ToolBar1->AddButton(ToolButton2);
    connect(ToolButton2, &QToolButton::toggled, this,
            Guarded(logic_, &TConverterLogic::SetMoreUnits));

    ConvFamilies = Named(new TFamilyBox(this), "ConvFamilies", tr("Family"));
    Place(*ConvFamilies, design::ConvFamilies);
    connect(ConvFamilies, &TFamilyBox::Changed, this,
            Guarded(logic_, &TConverterLogic::PickFamily));

    ConvValue =
        Named(new TValueLine(ToQString(logic_.ValueText()), this), "ConvValue", tr("Value"));
    Place(*ConvValue, design::ConvValue);
    connect(ConvValue, &QLineEdit::textChanged, this, Guarded(*this, &TForm1::ConvValueChange));

    ConvValueIncDec = Named(new TUpDown(*ConvValue, this), "ConvValueIncDec", tr("Step value"));
    Place(*ConvValueIncDec, design::ConvValueIncDec);

    ConvTypes = Named(new TListBox(this), "ConvTypes", tr("Base unit"));
    Place(*ConvTypes, design::ConvTypes);
    connect(ConvTypes, &TListBox::SelectionChanged, this,
            Guarded(logic_, &TConverterLogic::PickType));

    ConvResults = Named(new TListBox(this), "ConvResults", tr("Results"));
    ColourResults();
    ConvResults->setFocusPolicy(Qt::ClickFocus);
    Place(*ConvResults, design::ConvResults);
    connect(ConvResults, &TListBox::SelectionChanged, this,
            Guarded(*this, &TForm1::ConvResultsClick));
    // A click on the line already selected makes its sentence again.
    connect(ConvResults, &TListBox::SelectedRowClicked, this,
            Guarded(*this, &TForm1::ShowResultSentence));
    // Tab skips the results; this key reaches them.
    auto* toResults = new QShortcut(QKeySequence(tr("Alt+R")), this);
    connect(toResults, &QShortcut::activated, ConvResults,
            [this] { ConvResults->setFocus(Qt::ShortcutFocusReason); });

    StatusBar1 = Named(new QStatusBar(this), "StatusBar1", tr("Status bar"));
    StatusBar1->setSizeGripEnabled(true);
    // Read as a grip; its name says what it is for.
    StatusBar1->findChild<QSizeGrip*>()->setAccessibleName(tr("Size grip"));
    // Unnamed, so assistive technology reads the sentence itself as the label's name, and the
    // label announces each new sentence as a change of its name.
    statusText_ = new QLabel(StatusBar1);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusText_->setAccessibleDescription(tr("Status line"));
    StatusBar1->addWidget(statusText_, 1);

    FindLine =
        new TFindLine(*this, logic_, errorBox_, [this](const std::optional<std::string>& sentence) {
            FindLineApplied(sentence);
        });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, FindLine, &TFindLine::Open);

    setTabOrder(ConvTypes, ConvValue);
    setTabOrder(ConvValue, ConvFamilies);
    ConvTypes->setFocus();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The icon is read once the window's first picture is on the screen.
    if (windowIcon().isNull()) windowHandle()->installEventFilter(this);
    // The window system's own show events (restoring from minimized) are no new showing.
    if (!event->spontaneous()) RunGuarded(errorBox_, [this] { FormShow(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        // Queued, so it runs after the exposure has been painted and flushed.
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(ProgramIcon()); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A failure keeps the window open, so that the user can fix the cause; asked again, the
    // window closes without saving, so that it can always be closed.
    const bool closing = sequences_.SaveFailed() || RunGuarded(errorBox_, [this] { FormClose(); });
    event->setAccepted(closing);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new theme: the designed colours are tinted for it.
    if (event->type() == QEvent::PaletteChange) {
        ColourResults();
        MarkUnreadValue();
    }
}

void TForm1::ColourResults() {
    QPalette colours;
    colours.setColor(QPalette::Base, Tint(palette(), ResultsBackground));
    // On the light blue the designed black; on the dark tint the palette's own text colour.
    colours.setColor(QPalette::Text,
                     IsDark(palette()) ? palette().color(QPalette::Text) : ToQColor(ResultsText));
    ConvResults->setPalette(colours);
}

void TForm1::MarkUnreadValue() {
    // The text still converts as 0 without a message; the tint and the tooltip only tell why. The
    // logic holds the box's text: it is read once per change.
    const bool unread = !ReadsAsNumber(logic_.ValueText());
    QPalette colours;
    if (unread) colours.setColor(QPalette::Base, Tint(palette(), WarningBackground));
    ConvValue->setPalette(colours);
    const QString note = unread ? tr("Not a number: converted as 0") : QString();
    ConvValue->setToolTip(note);
    ConvValue->setAccessibleDescription(note);
}

void TForm1::FormShow() {
    placement_.AdoptWindowManagerFrame();
    // The frame may have changed and the client size not: the rule measures with the new one.
    FormResize();
    sequences_.Show(placement_, PrimaryScreenArea(),
                    [this](const std::string& title) { setWindowTitle(ToQString(title)); });
    const QSignalBlocker quiet(ToolButton2);
    ToolButton2->setChecked(logic_.MoreUnits());
}

void TForm1::FormClose() {
    // Saving may wait for another program that holds the settings; only a wait the user could
    // notice shows the wait cursor, whose theme costs more to load than the save itself.
    const TLockWaitNotice notice([] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); });
    const auto busy = qScopeGuard([&] {
        if (notice.Noticed()) QGuiApplication::restoreOverrideCursor();
    });
    sequences_.Close(placement_);
}

void TForm1::FormResize() {
    // The rule sets widths and lefts; tops stay, the lists keep their distance to the bottom edge
    // and the bars span the width.
    // The outer width is measured with the frame the window really has, as its placement is.
    const TResizeLayout rule = ResizeRule(width() + placement_.Frame().Width());
    const int listHeight = height() - design::ConvTypes.Top - design::ListBottomGap;
    ConvTypes->setGeometry(design::ConvTypes.Left, design::ConvTypes.Top, rule.TypesWidth,
                           listHeight);
    ConvFamilies->setGeometry(design::ConvFamilies.Left, design::ConvFamilies.Top,
                              rule.FamiliesWidth, design::ConvFamilies.Height);
    ConvResults->setGeometry(rule.ResultsLeft, design::ConvResults.Top, rule.ResultsWidth,
                             listHeight);
    ConvValue->setGeometry(rule.ValueLeft, design::ConvValue.Top, rule.ValueWidth,
                           design::ConvValue.Height);
    ConvValueIncDec->setGeometry(rule.IncDecLeft, design::ConvValueIncDec.Top,
                                 design::ConvValueIncDec.Width, design::ConvValueIncDec.Height);
    ToolBar1->setGeometry(0, 0, width(), ToolBar1->sizeHint().height());
    StatusBar1->setGeometry(0, height() - design::StatusBarHeight, width(),
                            design::StatusBarHeight);
}

void TForm1::ToolButton1Click() {
    const std::optional<std::string> page = FoundHelpPage(
        programPath_,
        [](const std::string& path) {
            return QDir::cleanPath(QDir::current().absoluteFilePath(ToQString(path))).toStdString();
        },
        [](const std::string& path) { return QFileInfo(ToQString(path)).isFile(); });
    if (page && !QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(*page))))
        throw EHelpPageError(*page);
}

void TForm1::ConvValueChange(const QString& text) {
    logic_.SetValueText(text.toStdString());
    MarkUnreadValue();
}

void TForm1::ConvResultsClick(int row) {
    logic_.SelectResult(row);
    ShowResultSentence();
}

void TForm1::FindLineApplied(const std::optional<std::string>& sentence) {
    if (sentence) ShowSentence(*sentence);
}

void TForm1::ApplyQuery(const std::string& query) {
    FindLine->ApplyQuery(query);
}

void TForm1::ShowResultSentence() {
    if (const std::optional<std::string> sentence = logic_.ConvResultsClick())
        ShowSentence(*sentence);
}

void TForm1::ShowSentence(const std::string& sentence) {
    statusText_->setText(ToQString(ShownInStatusLine(sentence)));
    QGuiApplication::clipboard()->setText(ToQString(sentence));
}

void TForm1::FamiliesChanged() {
    ConvFamilies->Mirror(logic_.Families(), logic_.SelectedFamily());
}

void TForm1::TypesChanged() {
    ConvTypes->Mirror(
        logic_.Types().size(), [this](std::size_t i) { return ToQString(logic_.Types()[i].Text); },
        logic_.SelectedType());
}

void TForm1::ValueTextChanged() {
    const QSignalBlocker blocker(ConvValue);
    ConvValue->SetText(ToQString(logic_.ValueText()));
    MarkUnreadValue();
}

void TForm1::ResultsChanged() {
    ConvResults->Mirror(
        logic_.Results().size(), [this](std::size_t i) { return ToQString(logic_.Results()[i]); },
        logic_.SelectedResult());
}

} // namespace menzar
