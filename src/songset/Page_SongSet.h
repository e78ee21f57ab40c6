#pragma once

#include <QWidget>

class Page_SongSet : public QWidget {
  Q_OBJECT
 public:
  explicit Page_SongSet(QWidget* parent = nullptr);
  void ResetPageProperties();
  void IniDisplaySongSet();
};
