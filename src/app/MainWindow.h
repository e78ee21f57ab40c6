#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class Canvas;
class RoundRectangle;
class Page_Connect;
class Page_Global;
class Page_SongSet;
class Page_Preset;
class Page_Switch;

// The editor's one window: page buttons with their strips, the five pages
// stacked at one place, the logo and the status display.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // The program's one main window, created (and opened) on the first call.
  static MainWindow* Main();
  // Destroys the window so that the next Main() builds a fresh one (tests).
  static void Discard();

  // Control accessors.
  QLabel* Label_Connect() const { return label_Connect_; }
  QProgressBar* ProgressBar1() const { return progressBar1_; }
  Canvas* Area_Logo() const { return area_Logo_; }
  QLabel* Label_Percent() const { return label_Percent_; }
  QPushButton* Btn_Preset() const { return pageButtons_[0]; }
  QPushButton* Btn_SongSet() const { return pageButtons_[1]; }
  QPushButton* Btn_Switch() const { return pageButtons_[2]; }
  QPushButton* Btn_Global() const { return pageButtons_[3]; }
  QPushButton* Btn_Option() const { return pageButtons_[4]; }
  RoundRectangle* Bar_Preset() const { return bars_[0]; }
  RoundRectangle* Bar_SongSet() const { return bars_[1]; }
  RoundRectangle* Bar_Switch() const { return bars_[2]; }
  RoundRectangle* Bar_Global() const { return bars_[3]; }
  RoundRectangle* Bar_Option() const { return bars_[4]; }
  Page_Connect* Page_Connect1() const { return page_Connect1_; }
  Page_Global* Page_Global1() const { return page_Global1_; }
  Page_SongSet* Page_SongSet1() const { return page_SongSet1_; }
  Page_Preset* Page_Preset1() const { return page_Preset1_; }
  Page_Switch* Page_Switch1() const { return page_Switch1_; }
  QLabel* LabelS() const { return labelS_; }

  // Page navigation.
  void Btn_Preset_Action();
  void Btn_SongSet_Action();
  void Btn_Switch_Action();
  void Btn_Global_Action();
  void Btn_Option_Action();
  void DelayScreen();
  // Redraws the Global, Switch, Song/Set and Preset pages after new data.
  void DisplayFull();
  void Area_Logo_DoubleClick(int x, int y);

  // ---- What the pages ask of each other (MainWindowServices.cpp).
  // Starts an operation's status display: `text`, the bar at 0 and "0 %".
  // The status to come back to is saved in Connect_Status unless a timed
  // status reset (the Connect page's or the copy animation's) is still
  // pending: the label then shows that operation's text, not the status.
  void StatusBegin(const QString& text);
  // Whether a timed status display will still put Connect_Status back.
  bool StatusResetPending() const;
  // Redraws the pages that show copied records: after a preset copy the
  // Preset page, then the Song/Set page (which lists the presets); after a
  // song or set copy the Song/Set page alone.
  void DisplayAfterCopy(bool presetsCopied);

  // Bit helpers for the pages.
  static std::int64_t BitTest(std::int64_t value, int bit);
  static std::int64_t BitClear(std::int64_t value, int bit);
  static std::int64_t BitSet(std::int64_t value, int bit);
  static std::int64_t NibbleHCapture(std::int64_t value);
  static std::int64_t NibbleLCapture(std::int64_t value);
  static std::int64_t Swap(std::int64_t value);

  // Told the name of each page operation that DisplayFull runs, just before
  // it runs; lets tests see the order.
  std::function<void(const char*)> OnDisplayStep;

 protected:
  // Closing the main window ends the program, whatever other window is open;
  // first it asks before a running job is cut short or edits are lost.
  void closeEvent(QCloseEvent* event) override;
  // A control hidden while it holds the focus gives it to no control; one
  // disabled passes it on (form/WindowFocus.h).
  bool focusNextPrevChild(bool next) override;

 private:
  // Asks what the state needs (stop the job? save the edits?) and gives the
  // answer: true when the window may close now.
  bool MayClose();
  MainWindow();
  ~MainWindow() override;
  void BuildForm();
  void Event_Open();
  // The control and picture tables, in the order the pages depend on them;
  // each page's part lives in a file of its own beside this one.
  void FillControlTables();
  void FillPresetTables();
  void FillLoopGridTables();
  void FillPictureTables();
  void FillGlobalTables();
  void FillSwitchTables();
  void FillSongSetConnectTables();
  void IniOpen();
  // Shows the page of row `row` of the navigation table (0 Preset .. 4 Option),
  // runs `redraw` on it, and then gives it back the control it was left on,
  // or no control; a page button that a key pressed keeps the focus instead.
  void ShowPage(int row, const std::function<void()>& redraw = {});
  // The control each page had the focus on when it was left, by row.
  QPointer<QWidget> pageFocus_[5];

  QLabel* label_Connect_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  Canvas* area_Logo_ = nullptr;
  QLabel* label_Percent_ = nullptr;
  QPushButton* pageButtons_[5] = {};
  RoundRectangle* bars_[5] = {};
  Page_Connect* page_Connect1_ = nullptr;
  Page_Global* page_Global1_ = nullptr;
  Page_SongSet* page_SongSet1_ = nullptr;
  Page_Preset* page_Preset1_ = nullptr;
  Page_Switch* page_Switch1_ = nullptr;
  QLabel* labelS_ = nullptr;
};
