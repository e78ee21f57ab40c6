#include "songset/Page_SongSet.h"

Page_SongSet::Page_SongSet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Page_SongSet"));
  setFixedSize(1150, 675);
}

void Page_SongSet::ResetPageProperties() {}
void Page_SongSet::IniDisplaySongSet() {}
