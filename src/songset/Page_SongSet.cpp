// The Song/Set page's form: two panels, six lists, the slot tempo box and
// two title fields, and the binding of the user's acts to the handlers.

#include "songset/Page_SongSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "form/FormKit.h"
#include "form/Shapes.h"
#include "model/TitleField.h"

namespace {

constexpr FormFace kRows{"Consolas", 14};
constexpr FormFace kCaption{"Arial", 14, true};
constexpr FormFace kHeading{"Arial", 18, true};
constexpr const char* kSongs = "RoundRectangle1";
constexpr const char* kSets = "RoundRectangle2";

// The page's 22 controls in the order they are made, each panel before the
// controls it holds; page coordinates also inside a panel.
const FormRow kForm[] = {
    {"RoundRectangle1", FormKind::Frame, nullptr, {0, 25, 1150, 300}},
    {"LB_Songlist", FormKind::ListBox, kSongs, {30, 65, 330, 241}, "", kRows},
    {"LB_PresetInSong", FormKind::ListBox, kSongs, {410, 65, 330, 88}, "", kRows},
    {"CB_BpmSong", FormKind::ComboBox, kSongs, {620, 238, 120, 22}, "", kRows},
    {"TF_SongTitle", FormKind::TextField, kSongs, {595, 283, 145, 22}, "", kRows, Qt::AlignHCenter,
     TitleField::Length},
    {"Lb3", FormKind::Label, kSongs, {60, 43, 100, 20}, "SONG LISTS", kCaption},
    {"Lb4", FormKind::Label, kSongs, {440, 43, 150, 20}, "PRESETS IN SONG", kCaption},
    {"Lb5", FormKind::Label, kSongs, {820, 43, 272, 19}, "AVAILABLE  PRESETS (Double-Click)", kCaption},
    {"LB_AvPreset", FormKind::ListBox, kSongs, {790, 65, 330, 241}, "", kRows},
    {"Lb9", FormKind::Label, kSongs, {428, 242, 182, 20}, "PRESET BPM IN SONG", kCaption},
    {"Lb10", FormKind::Label, kSongs, {478, 285, 100, 20}, "SONG TITLE", kCaption},
    {"RoundRectangle2", FormKind::Frame, nullptr, {0, 375, 1150, 300}},
    {"LB_Setlist", FormKind::ListBox, kSets, {30, 415, 330, 241}, "", kRows},
    {"LB_SongInSet", FormKind::ListBox, kSets, {410, 415, 330, 189}, "", kRows},
    {"LB_AvSong", FormKind::ListBox, kSets, {790, 415, 330, 241}, "", kRows},
    {"TF_SetTitle", FormKind::TextField, kSets, {595, 634, 145, 22}, "", kRows, Qt::AlignHCenter,
     TitleField::Length},
    {"Lb6", FormKind::Label, kSets, {60, 393, 100, 20}, "SETLISTS", kCaption},
    {"Lb7", FormKind::Label, kSets, {440, 393, 150, 20}, "SONGS IN SETLIST", kCaption},
    {"Lb8", FormKind::Label, kSets, {820, 393, 272, 19}, "AVAILABLE  SONGS (Double-Click)", kCaption},
    {"Lb11", FormKind::Label, kSets, {490, 637, 88, 20}, "SET TITLE", kCaption},
    {"Lb1", FormKind::Label, nullptr, {30, 0, 100, 20}, "SONGS", kHeading},
    {"Lb2", FormKind::Label, nullptr, {30, 350, 100, 20}, "SETS", kHeading},
};

// Songs panel before sets panel, then by place in each panel.
const std::vector<const char*> kTabOrder = {"LB_Songlist", "LB_PresetInSong", "LB_AvPreset",
                                            "CB_BpmSong",  "TF_SongTitle",    "LB_Setlist",
                                            "LB_SongInSet", "LB_AvSong",      "TF_SetTitle"};

}  // namespace

Page_SongSet::Page_SongSet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_SongSet"));
  setFixedSize(1150, 675);
  // The main window's background shows through.
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  BuildForm();
  BindHandlers();
}

void Page_SongSet::BuildForm() {
  const std::vector<QObject*> made = ::BuildForm(this, kForm);
  QObject* const* at = made.data();
  auto next = [&at](auto*& member) { member = qobject_cast<std::remove_reference_t<decltype(member)>>(*at++); };
  next(RoundRectangle1);
  next(LB_Songlist);
  next(LB_PresetInSong);
  next(CB_BpmSong);
  next(TF_SongTitle);
  next(Lb3);
  next(Lb4);
  next(Lb5);
  next(LB_AvPreset);
  next(Lb9);
  next(Lb10);
  next(RoundRectangle2);
  next(LB_Setlist);
  next(LB_SongInSet);
  next(LB_AvSong);
  next(TF_SetTitle);
  next(Lb6);
  next(Lb7);
  next(Lb8);
  next(Lb11);
  next(Lb1);
  next(Lb2);
  ChainTabOrder(this, kTabOrder);
  // A slot tempo that has no row (possible in a file) leaves the box empty;
  // this says so in the tempo list's own column.
  CB_BpmSong->lineEdit()->setPlaceholderText(QStringLiteral("    ---"));
}

void Page_SongSet::BindHandlers() {
  connect(LB_Songlist, &QListWidget::itemSelectionChanged, this, &Page_SongSet::LB_Songlist_Change);
  connect(LB_PresetInSong, &QListWidget::itemSelectionChanged, this, &Page_SongSet::LB_PresetInSong_Change);
  BindTypedText(CB_BpmSong, this, [this] { CB_BpmSong_TextChanged(); });
  BindEditedText(TF_SongTitle, this, [this] { TF_SongTitle_TextEdited(); });
  BindPickedRow(LB_AvPreset, this, [this] { LB_AvPreset_DoubleClick(); });
  connect(LB_Setlist, &QListWidget::itemSelectionChanged, this, &Page_SongSet::LB_Setlist_Change);
  connect(LB_SongInSet, &QListWidget::itemSelectionChanged, this, &Page_SongSet::LB_SongInSet_Change);
  BindPickedRow(LB_AvSong, this, [this] { LB_AvSong_DoubleClick(); });
  BindEditedText(TF_SetTitle, this, [this] { TF_SetTitle_TextEdited(); });
}

void Page_SongSet::ResetPageProperties() {}
