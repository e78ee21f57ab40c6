#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class RoundRectangle;

// The Song/Set page: the 480 songs with their first five preset slots and
// slot tempos, the 60 sets with their first 48 song slots, and the titles.
// The page keeps no state of its own: the song, set and slots being edited
// are the selected rows of its lists. Its display operations reach their
// controls only through the shared control tables, so they can run on any
// instance; only the user's own acts run its handlers.
class Page_SongSet : public QWidget {
  Q_OBJECT
 public:
  explicit Page_SongSet(QWidget* parent = nullptr);

  // The page has no properties of its own to put back.
  void ResetPageProperties();

  // Rebuilds every list from the memory images and shows song 1 and set 1.
  void IniDisplaySongSet();
  void DisplaySongTitle(int song);
  void DisplaySetTitle(int set);
  // Rewrite the slot rows of the selected song or set and select its slot 1.
  void FillPresetInSong();
  void FillSongInSet();

  // Handlers: the user's own acts only.
  void LB_Songlist_Change();
  void LB_PresetInSong_Change();
  void CB_BpmSong_TextChanged();
  void TF_SongTitle_TextEdited();
  void LB_AvPreset_DoubleClick();
  void LB_Setlist_Change();
  void LB_SongInSet_Change();
  void LB_AvSong_DoubleClick();
  void TF_SetTitle_TextEdited();

  // Controls, named as in the form.
  RoundRectangle* RoundRectangle1 = nullptr;
  QListWidget* LB_Songlist = nullptr;
  QListWidget* LB_PresetInSong = nullptr;
  QComboBox* CB_BpmSong = nullptr;
  QLineEdit* TF_SongTitle = nullptr;
  QLabel* Lb3 = nullptr;
  QLabel* Lb4 = nullptr;
  QLabel* Lb5 = nullptr;
  QListWidget* LB_AvPreset = nullptr;
  QLabel* Lb9 = nullptr;
  QLabel* Lb10 = nullptr;
  RoundRectangle* RoundRectangle2 = nullptr;
  QListWidget* LB_Setlist = nullptr;
  QListWidget* LB_SongInSet = nullptr;
  QListWidget* LB_AvSong = nullptr;
  QLineEdit* TF_SetTitle = nullptr;
  QLabel* Lb6 = nullptr;
  QLabel* Lb7 = nullptr;
  QLabel* Lb8 = nullptr;
  QLabel* Lb11 = nullptr;
  QLabel* Lb1 = nullptr;
  QLabel* Lb2 = nullptr;

 private:
  void BuildForm();
  void BindHandlers();
};
