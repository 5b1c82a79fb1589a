// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_model.h"
#include "declarations.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QAction;
class QMenuBar;

namespace testek::view {

class AnnouncementView;
class ButtonView;
class FigureView;
class LabelView;
class RadioGroupView;
class TabStripView;

// A top-level window built from a screen's declaration and state: its
// caption, place, client size, frame, optional menu bar and its controls in
// declaration order. It draws the screen's state as it changes and hands the
// pupil's clicks, tab and item choices and menu commands to the screen.
class ScreenWindow : public QWidget, private model::ScreenView {
    Q_OBJECT
public:
    static constexpr QPoint place = model::screenPlace;

    explicit ScreenWindow(model::ScreenModel& model);
    ~ScreenWindow() override;

    model::ScreenModel& model() const { return m_model; }
    const model::Screen& declaration() const { return m_decl; }
    QString name() const { return m_decl.name; }
    QWidget* client() const { return m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }
    // The window's size as declared: its client area and menu bar.
    QSize declaredSize() const;

    // The controls in declaration order, tab-strip children after their strip.
    const std::vector<QWidget*>& controls() const { return m_controls; }
    QWidget* control(const QString& name) const;
    LabelView* label(const QString& name) const;
    ButtonView* button(const QString& name) const;
    FigureView* figure(const QString& name) const;
    TabStripView* tabStrip(const QString& name) const;
    RadioGroupView* radioGroup(const QString& name) const;
    QAction* command(const QString& name) const;
    // How much of a window is made ready: what it shows when its screen is
    // next shown, or every drawing its tabs and steps can show as well.
    enum class Reach { Arrival, Everything };
    // Makes the window ready to show at once: polished, its captions laid
    // out, its glyphs rasterised and its drawings within reach rasterised.
    void prepare(Reach reach = Reach::Everything);
    // The drawings not shown in the window give back their pixels.
    void releaseHiddenFigures();
    std::vector<QAction*> commands() const;

    // Whether the focused control shows its focus frame: once the screen has
    // been reached or operated by keyboard.
    bool showsFocusFrame() const;
    void showFocusFrame();
    // Whether the last key or mouse press the program received was a key.
    static bool keyboardInUse();

    // Full screen: the window fills its display, the screen's menu bar and
    // client area centred in it on the window's background; back again, the
    // window has its own size and place.
    void setFullScreen(bool on);
    bool fullScreen() const { return m_fullScreen; }

    // Opens the menu of the command last chosen with that command
    // highlighted, else the first menu with its first command (F10).
    void openMenu();

    // What a screen reader hears of the screen: its title with its place in
    // its lesson ("Kocka felszíne, 2. lépés a 3-ból"), and its text, the
    // shown labels and drawings' titles in reading order.
    QString spokenTitle() const;
    QString spokenText() const;
    // The screen is about to be shown: the control that takes the focus
    // carries the title's place and the text for the screen reader.
    void arrive();
    // Reads the whole screen again, on the focused control (F2).
    void readAgain();
    // What was last handed to the screen reader, and on which control.
    QString lastSpoken() const { return m_lastSpoken; }
    QWidget* lastSpokenOn() const { return m_spokenOn; }

    // The controls Tab stops at now, in keyboard order.
    std::vector<QWidget*> keyboardStops() const;

    // What a close request from the desktop does.
    std::function<void()> onCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The steps of building the window, in order.
    void buildMenuBar();
    void placeClient();
    std::vector<QWidget*> buildControls(); // the windowed ones, in declaration order
    void linkOverlays();
    void setKeyboardOrder(std::vector<QWidget*> windowed);
    void applyKeyboardOrder(std::vector<QWidget*> order);
    // Orders the stops for a visit whose focus starts on `first`.
    void keepExitAwayFrom(QWidget* first);
    void connectToModel();
    void placeContent();

    void controlChanged(int index) override;
    void focusRequested(int index) override;
    void announced(const QString& message) override;
    void bind(int index);
    // A button's accessible name for its caption.
    QString buttonName(int index, const QString& caption) const;

    // A pupil's action on the screen (a click, a key, a command) runs inside
    // one of these. What it reveals is spoken once when it ends, on the
    // control that has the focus then, before the focus moves there, so
    // that the screen reader hears it with that control.
    class Action {
    public:
        explicit Action(ScreenWindow& window) : m_window(window) { ++m_window.m_acting; }
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        ScreenWindow& m_window;
    };
    void actionDone();
    // Hands a message to the screen reader as the description of `target`.
    void speak(QWidget* target, const QString& message);
    // Gives the control that carried the last message its own name and
    // description back.
    void takeBackSpoken();
    // A text followed by the screen's guidance, if it has any.
    QString withGuidance(const QString& text) const;
    void focusWidgetAt(int index);
    // Shown labels (each with the labels read within it) and drawings, in
    // reading order: by lines from the top, left to right in a line.
    QString readingOf(std::vector<QWidget*> items) const;

    model::ScreenModel& m_model;
    const model::Screen& m_decl;
    bool m_syncing = false; // drawing the state: the widgets' own signals are not the pupil's
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<QWidget*> m_controls;
    std::vector<QWidget*> m_readingOrder;  // every control that can take the focus by Tab, as the screen reads
    std::vector<QWidget*> m_keyboardOrder; // the same in the order Tab visits them on this visit
    QPointer<QWidget> m_firstFocus;        // where the focus started on this visit
    std::map<QString, QWidget*> m_byName;
    std::map<QString, QAction*> m_commands;
    bool m_focusFrame = false;
    int m_acting = 0;
    std::vector<QWidget*> m_revealed; // labels and drawings the running action showed
    QStringList m_messages;           // what the running action announced
    QString m_renamed;                // the new name of the focused button, if the action renamed it
    int m_pendingFocus = -1;          // where the running action moves the focus
    QPointer<QWidget> m_lostFocus;    // the focus holder the running action disabled or hid
    QPointer<QWidget> m_spokenOn;
    AnnouncementView* m_announcement = nullptr;
    int m_spokenTab = -1; // the tab that carries the message in its name
    QString m_lastSpoken;
    bool m_fullScreen = false;
    QRect m_windowedGeometry; // before full screen
};

} // namespace testek::view
