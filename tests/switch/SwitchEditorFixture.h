/*
 * Builds the switch editor's combo boxes and labels on a bare host widget and enters them in
 * Module1's tables, so the view functions can run without the page. SetUp resets the shared state,
 * adds the controls in the order the tables are indexed, then fills the lists. Tests write bytes
 * through Record, show a switch, pick rows with Choose and call the store functions themselves,
 * since the fixture connects no pick to them.
 */
#pragma once
// Switch editor controls in Module1's control tables, for tests of the
// editor's display and store operations.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "form/FormControls.h"
#include "form/ListBoxRows.h"
#include "model/Module1.h"
#include "switch/SwitchEditorView.h"

// The user's choice of the row whose whole text is `text`, as the form kit
// hands it to the page: that row selected and shown.
inline void Choose(QComboBox* box, const QString& text) {
  // Blanks and case count: " NONE" and "   NONE" are rows of different lists.
  const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A failed ASSERT leaves only this helper; the calling test goes on with the old row still
  // chosen.
  ASSERT_GE(row, 0) << text.toStdString();
  ChooseRow(box, row);
}

class SwitchEditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    host_ = std::make_unique<QWidget>();
    auto combo = [this](int number) {
      const QByteArray name = "ComboBox" + QByteArray::number(number);
      return MakeListCombo(host_.get(), name.constData(), QRect(0, 0, 60, 22));
    };
    auto label = [this](int number, const char* text) {
      const QByteArray name = "Label" + QByteArray::number(number);
      return MakeCaption(host_.get(), name.constData(), QString::fromLatin1(text), QRect(0, 0, 80, 20));
    };
    const char* main[] = {"TYPE", "LED COLOR", "SWITCH.FUNC", "CHANGE", "GROUP", "MIDI IN"};
    for (int k = 0; k < 6; ++k) {
      Module1.SelectSwType_CB.push_back(combo(1 + k));
      Module1.SelectSwType_LL.push_back(label(1 + k, main[k]));
    }
    Module1.SelectSwType_LL.push_back(label(0, "PAGE 1"));
    for (int r = 0; r < 4; ++r) {
      Module1.SelectSwAudio1_CB.push_back(combo(7 + r));
      Module1.SelectSwAudio2_CB.push_back(combo(11 + r));
      Module1.SelectSwAudio1_LL.push_back(label(7 + r, "AUDIO"));
    }
    // The label numbers alternate LOOP and POLARITY, but the table holds the four LOOP labels
    // first: r = 1 has Label13 at index 1 and Label14 at index 5, hence the 4 + r in
    // PolarityHeader.
    for (int r = 0; r < 4; ++r) Module1.SelectSwAudio2_LL.push_back(label(11 + 2 * r, "LOOP"));
    for (int r = 0; r < 4; ++r) Module1.SelectSwAudio2_LL.push_back(label(12 + 2 * r, "POLARITY"));
    for (int r = 0; r < 4; ++r) Module1.SelectSwMidi1_LL.push_back(label(19 + r, "MIDI"));
    for (int i = 0; i < 20; ++i) {
      // The table runs row by row while the box numbers run down the columns: i = 7 is row 1,
      // column 2, so ComboBox24 (15 + 1 + 8), but Label30.
      const int r = i / 5, c = i % 5;
      Module1.SelectSwMidi_CB.push_back(combo(15 + r + 4 * c));
      Module1.SelectSwMidi2_LL.push_back(label(23 + i, c == 0 ? "TYPE" : c == 1 ? "CH" : "NULL"));
    }
    SwitchEditorView::FillLists();
  }

  void TearDown() override {
    // The tables still point at the host's widgets after this, so the reset has to follow before
    // anything reads them.
    host_.reset();
    Module1.ResetToStart();
  }

  QComboBox* Main(int k) { return Module1.SelectSwType_CB[k]; }
  QLabel* MainLabel(int k) { return Module1.SelectSwType_LL[k]; }
  QComboBox* Loop(int r) { return Module1.SelectSwAudio1_CB[r]; }
  QComboBox* Polarity(int r) { return Module1.SelectSwAudio2_CB[r]; }
  QLabel* PolarityHeader(int r) { return Module1.SelectSwAudio2_LL[4 + r]; }
  QComboBox* Grid(int r, int c) { return Module1.SelectSwMidi_CB[5 * r + c]; }
  QLabel* GridHeader(int r, int c) { return Module1.SelectSwMidi2_LL[5 * r + c]; }
  static bool White(const QLabel* l) { return SwitchEditorView::TextColor(l) == 0xFFFFFF; }
  static bool Grey(const QLabel* l) { return SwitchEditorView::TextColor(l) == 0x2F2F2F; }
  static QStringList Rows(const QComboBox* box) {
    QStringList rows;
    for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
    return rows;
  }
  Byte* Record(int absolute) { return Module1.DataSwitch[static_cast<std::size_t>(absolute)].data(); }

 private:
  std::unique_ptr<QWidget> host_;
};
