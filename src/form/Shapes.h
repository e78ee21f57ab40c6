#pragma once
// The drawing controls of the forms: canvases that show a picture as their
// backdrop, ovals and rounded rectangles with a fill and a border.

#include <QColor>
#include <QWidget>

class QPixmap;

class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);
  // The picture is shared with the picture catalogue, never copied; nullptr
  // shows nothing.
  void SetBackdrop(const QPixmap* picture);
  const QPixmap* Backdrop() const { return backdrop_; }

 signals:
  void MouseDown(int x, int y);
  void DoubleClick(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const QPixmap* backdrop_ = nullptr;
};

class Oval : public QWidget {
  Q_OBJECT
 public:
  explicit Oval(QWidget* parent = nullptr);
  void SetFillColor(const QColor& c);
  void SetBorderColor(const QColor& c);
  void SetBorderWidth(int w);
  QColor FillColor() const { return fill_; }
  QColor BorderColor() const { return border_; }

 signals:
  void MouseDown(int x, int y);
  void MouseEnter();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  QColor fill_{0x1F, 0x1F, 0x1F};
  QColor border_{0xFF, 0xFF, 0xFF};
  int borderWidth_ = 1;
};

class RoundRectangle : public QWidget {
  Q_OBJECT
 public:
  explicit RoundRectangle(QWidget* parent = nullptr);
  void SetFillColor(const QColor& c);
  void SetBorderColor(const QColor& c);
  void SetBorderWidth(int w);
  void SetCorner(int w, int h);
  QColor FillColor() const { return fill_; }
  QColor BorderColor() const { return border_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_{0xFF, 0x80, 0x00};
  QColor border_{0, 0, 0};
  int borderWidth_ = 1;
  int cornerW_ = 5;
  int cornerH_ = 5;
};
