#include "form/FormKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <set>
#include <string>
#include <utility>

#include "form/Fonts.h"
#include "form/HeldKeys.h"
#include "form/ListBoxRows.h"
#include "form/RowMatch.h"
#include "form/Shapes.h"

QFont FontOf(const FormFace& face) {
  if (face.family == nullptr) return QFont();
  return FormFont(face.family, face.size, face.bold, face.italic);
}

namespace {

QWidget* MakeWidget(const FormRow& row, QWidget* parent, const QRect& at) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case FormKind::Frame: {
      RoundRectangle* r = MakeFrame(parent, row.name, at, row.option > 0 ? row.option : 16);
      if (row.colour >= 0) r->SetFillColor(QColor::fromRgb(static_cast<QRgb>(row.colour)));
      return r;
    }
    case FormKind::TabMark:
      return MakeTabMark(parent, row.name, at);
    case FormKind::Label: {
      QLabel* l = MakeCaption(parent, row.name, text, at, row.align);
      if (row.colour >= 0) SetCaptionColour(l, QColor::fromRgb(static_cast<QRgb>(row.colour)));
      return l;
    }
    case FormKind::Button:
      return MakeButton(parent, row.name, text, at, row.option == 1);
    case FormKind::ComboBox:
      return MakeListCombo(parent, row.name, at);
    case FormKind::PopupMenu:
      return MakePopupMenu(parent, row.name, at);
    case FormKind::TextField: {
      QLineEdit* f = MakeTextField(parent, row.name, at, row.option);
      if (row.align != Qt::AlignLeft) f->setAlignment(row.align);
      f->setText(text);
      return f;
    }
    case FormKind::ListBox:
      return MakeListBox(parent, row.name, at);
    case FormKind::CheckBox:
      return MakeCheckBox(parent, row.name, at);
    case FormKind::Canvas:
      return MakeCanvas(parent, row.name, at);
    case FormKind::Oval:
      return MakeOval(parent, row.name, at);
    case FormKind::Slider:
      return MakeSlider(parent, row.name, at);
    case FormKind::ProgressBar: {
      auto* p = new QProgressBar(parent);
      p->setObjectName(QString::fromLatin1(row.name));
      p->setGeometry(at);
      p->setRange(0, 100);
      p->setValue(0);
      p->setTextVisible(false);
      return p;
    }
    case FormKind::Timer:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<QObject*> BuildForm(QWidget* form, const FormRow* rows, std::size_t count) {
  std::vector<QObject*> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const FormRow& row = rows[i];
    if (row.kind == FormKind::Timer) {
      auto* t = new QTimer(form);
      t->setObjectName(QString::fromLatin1(row.name));
      t->setInterval(row.option);
      t->setSingleShot(false);
      t->setTimerType(Qt::PreciseTimer);
      made.push_back(t);
      continue;
    }
    QWidget* holder = form;
    QPoint origin;
    if (row.parent != nullptr) {
      // The frame is an earlier row; look back from here.
      QWidget* frame = nullptr;
      for (std::size_t j = i; j-- > 0;) {
        if (qstrcmp(rows[j].name, row.parent) == 0) {
          frame = qobject_cast<QWidget*>(made[j]);
          break;
        }
      }
      Q_ASSERT_X(frame != nullptr, "BuildForm", row.parent);
      if (frame != nullptr) {
        holder = frame;
        origin = frame->mapTo(form, QPoint(0, 0));
      }
    }
    QWidget* w = MakeWidget(row, holder, row.geometry.translated(-origin));
    if (row.face.family != nullptr) w->setFont(FontOf(row.face));
    made.push_back(w);
  }
  return made;
}

const char* RowName(const char* stem, int number, int digits) {
  static std::set<std::string> names;
  std::string number_text = std::to_string(number);
  if (static_cast<int>(number_text.size()) < digits)
    number_text.insert(0, static_cast<std::size_t>(digits) - number_text.size(), '0');
  return names.insert(std::string(stem) + number_text).first->c_str();
}

FormIndex IndexByName(const std::vector<QObject*>& made) {
  FormIndex index;
  index.reserve(static_cast<qsizetype>(made.size()));
  for (QObject* o : made) index.insert(o->objectName(), o);
  return index;
}

void ChainTabOrder(const FormIndex& index, const std::vector<const char*>& names) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    auto* w = qobject_cast<QWidget*>(index.value(QString::fromLatin1(name)));
    Q_ASSERT_X(w != nullptr, "ChainTabOrder", name);
    if (w == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void ChainTabOrder(QWidget* form, const std::vector<const char*>& names) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
    Q_ASSERT_X(w != nullptr, "ChainTabOrder", name);
    if (w == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

namespace {

// Typing left in a box is finished by a click elsewhere in its window. A
// click that takes the focus finishes it as the focus leaves; one that takes
// none (a page button, a switch picture, the form's background) would leave
// it pending while the click shows another record, whose text then replaces
// the typing. So every press outside the box and its list finishes the
// typing first, as Return does, and then acts: the row typed goes into the
// record it was typed for. Watched only while typing is pending.
class ClickFinishesTyping : public QObject {
 public:
  ClickFinishesTyping(QComboBox* box, QLineEdit* edit) : QObject(box), box_(box), edit_(edit) {
    connect(edit, &QLineEdit::textEdited, this, [this] {
      if (!watching_) qApp->installEventFilter(this);
      watching_ = true;
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    if (!edit_->isModified()) {
      qApp->removeEventFilter(this);
      watching_ = false;
      return false;
    }
    auto* target = static_cast<QWidget*>(watched);
    // The box's own list is a window of its own, and so is another window.
    if (target->window() != box_->window() || target == box_ || box_->isAncestorOf(target)) return false;
    emit edit_->editingFinished();
    return false;
  }

 private:
  QComboBox* box_;
  QLineEdit* edit_;
  bool watching_ = false;
};

// What a user's act on a combo box stores, judged here once for every page:
// a row only when the user chose one that is not shown already. Rows and
// texts that the program sets come with the box's signals blocked, so they
// never reach this.
class ComboRule : public QObject {
 public:
  static ComboRule* Of(QComboBox* box) {
    for (QObject* child : box->children())
      if (auto* rule = dynamic_cast<ComboRule*>(child)) return rule;
    return new ComboRule(box);
  }

  // Whether the act the box reports now (a pick, or typing finished) chose
  // a row that was not shown. Judged before any bound handler sees the act:
  // the rule's connections are the box's first.
  bool Chose() const { return chose_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_) return ListKey(event);
    if (watched == listFrame_) {
      // However the list closes, typing left in the box goes with it; a pick
      // that closed it shows its own row right after.
      if (event->type() == QEvent::Hide) CancelTyping();
      return false;
    }
    switch (event->type()) {
      case QEvent::FocusOut:
        // The box gives the focus to its own list when the list opens, and
        // the line edit takes that for finished typing.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason && ListOpen()) ListOpened();
        break;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && CancelTyping()) return true;
        [[fallthrough]];
      case QEvent::MouseButtonPress:
      case QEvent::Wheel:
        // A new act starts from the row shown now.
        moved_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  explicit ComboRule(QComboBox* box) : QObject(box), box_(box) {
    // The row moves before the box reports the pick; a pick that moved
    // nothing is the row already shown.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { moved_ = true; });
    connect(box, &QComboBox::activated, this, [this](int row) { chose_ = JudgePick(row); });
    box->installEventFilter(this);
    if (QLineEdit* edit = box->lineEdit()) {
      // The box would match finished typing itself, by whole text only, and
      // report a pick of its own: typed text is judged here alone.
      QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
      connect(edit, &QLineEdit::editingFinished, this, [this] { chose_ = JudgeTyping(); });
      edit->installEventFilter(this);
      new ClickFinishesTyping(box, edit);
    }
  }

  // The box's own list is open (the list is a window whose parent is the
  // box).
  bool ListOpen() const {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->parentWidget() == box_;
  }

  // The list exists from its first opening on; the box makes it then.
  void ListOpened() {
    QAbstractItemView* view = box_->view();
    if (list_ != view) {
      list_ = view;
      listFrame_ = view->parentWidget();
      view->installEventFilter(this);
      listFrame_->installEventFilter(this);
    }
    // The typing stays pending while the user looks; the list shows what it
    // names, or the row shown when it names none.
    QLineEdit* edit = box_->lineEdit();
    if (edit == nullptr || !edit->isModified()) return;
    const int row = RowMatch::FindRow(RowTexts(box_), edit->text());
    if (row < 0) return;
    const QModelIndex index = view->model()->index(row, box_->modelColumn(), box_->rootModelIndex());
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }

  // Where the box shows no row, the open list's cursor still stands on row
  // 0, unmarked. The keys that close the list with the row under the cursor
  // (Return, Enter, F4, Alt+Down) pick it only where the list shows it
  // marked: nothing visible was picked otherwise. The list reads these keys
  // before they are pressed, as shortcuts are. A key that moves the cursor
  // marks a row first, from the top (End from the bottom): moved on from
  // the unmarked row 0 it would skip the first row, and with one row move
  // nowhere.
  bool ListKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAbstractItemView* view = box_->view();
    const QModelIndex cursor = view->currentIndex();
    if (cursor.isValid() && view->selectionModel()->isSelected(cursor)) return false;
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (event->type() == QEvent::KeyPress) {
      int row = -1;
      switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Home:
          row = 0;
          break;
        case Qt::Key_End:
          row = view->model()->rowCount(box_->rootModelIndex()) - 1;
          break;
        default:
          break;
      }
      if (alt || row < 0) return false;
      view->selectionModel()->setCurrentIndex(
          view->model()->index(row, box_->modelColumn(), box_->rootModelIndex()),
          QItemSelectionModel::ClearAndSelect);
      return true;
    }
    const bool closes = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F4 ||
                        (key->key() == Qt::Key_Down && alt);
    if (!closes) return false;
    key->accept();
    box_->hidePopup();
    return true;
  }

  bool JudgePick(int row) {
    const bool shownAlready = !moved_ && row == box_->currentIndex();
    moved_ = false;
    if (shownAlready) {
      // Closing the list on the highlighted row is a look, not an edit; any
      // typing left in the box goes with it.
      ChooseRow(box_, row);
      return false;
    }
    DropTypedText(box_);
    return true;
  }

  // Return, or the focus leaving the box, after the user typed.
  bool JudgeTyping() {
    QLineEdit* edit = box_->lineEdit();
    if (!edit->isModified()) return false;
    // Opening the list is no end of typing: the list closes by a pick or
    // by nothing.
    if (ListOpen()) return false;
    const int shown = box_->currentIndex();
    if (!box_->isEnabled() || box_->isHidden()) {
      // The program took the box away while the user was typing (a transfer
      // locks the form): the typing was never finished, and what the box
      // stands for may have changed under it.
      ChooseRow(box_, shown);
      return false;
    }
    const int row = RowMatch::FindRow(RowTexts(box_), edit->text());
    // Text that names no row, or the row shown, stores nothing: the box
    // shows the stored row again.
    ChooseRow(box_, row < 0 ? shown : row);
    return row >= 0 && row != shown;
  }

  bool CancelTyping() {
    QLineEdit* edit = box_->lineEdit();
    if (edit == nullptr || !edit->isModified()) return false;
    ChooseRow(box_, box_->currentIndex());
    return true;
  }

  QComboBox* box_;
  // Plain widgets: the filter still sees them while they are torn down.
  QPointer<QWidget> list_;
  QPointer<QWidget> listFrame_;
  bool moved_ = false;
  bool chose_ = false;
};

}  // namespace

void BindTypedText(QComboBox* box, QObject* context, std::function<void()> handler) {
  const ComboRule* rule = ComboRule::Of(box);
  const auto run = [rule, handler] {
    if (rule->Chose()) handler();
  };
  QObject::connect(box, &QComboBox::activated, context, run);
  if (box->lineEdit() != nullptr) QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, context, run);
}

void DropTypedText(QComboBox* box) {
  if (box->lineEdit() != nullptr) box->lineEdit()->setModified(false);
}

void BindEditedText(QLineEdit* field, QObject* context, std::function<void()> handler) {
  QObject::connect(field, &QLineEdit::textEdited, context, [handler] { handler(); });
}

namespace {

// Qt delivers a key release to the control that holds the focus when the
// key comes up, wherever it went down: the focus that a Tab, a page switch
// or the window's activation gives a control brings it the release of a key
// pressed in the control left, on a button, in another window or in another
// program. A release counts only for a key that went down in the control
// since it got the focus: the Tab that brought the focus there, and the
// Shift of a Shift+Tab, went down in the control left.
class KeyUpWatch : public QObject {
 public:
  KeyUpWatch(QWidget* control, QObject* context, std::function<void()> handler)
      : QObject(control), context_(context), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        down_.clear();
        break;
      case QEvent::KeyPress: {
        // The repeats of a key held here add nothing; those of a key held
        // elsewhere never reach the control (HeldKeys.h).
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsKeyRepeat(key)) down_.insert(key->key());
        break;
      }
      case QEvent::KeyRelease: {
        // A held key counts once: the first release not marked as a
        // repeat's (under X11 that may be a repeat's, where it chooses what
        // the key chose already).
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsKeyRepeat(key) && down_.remove(key->key()) && context_) handler_();
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QObject> context_;
  std::function<void()> handler_;
  QSet<int> down_;
};

// Return and keypad Enter on a list: the list's row under the cursor, when
// it is the marked one, goes to the handler as a double-click on it would.
class ReturnPicksRow : public QObject {
 public:
  ReturnPicksRow(QListWidget* list, QObject* context, std::function<void()> handler)
      : QObject(list), list_(list), context_(context), handler_(std::move(handler)) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = key->modifiers() == Qt::NoModifier ||
                       (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    // The list keeps the key either way: it is the list's, not the window's.
    // A held key picks once; the repeats of one held elsewhere never reach
    // the list (HeldKeys.h). A cursor
    // on a row that is not marked (the user cleared the mark, or a record
    // names no row of the list) shows no row chosen.
    const QListWidgetItem* row = list_->currentItem();
    if (!IsKeyRepeat(key) && row != nullptr && row->isSelected() && context_) handler_();
    return true;
  }

 private:
  QListWidget* list_;
  QPointer<QObject> context_;
  std::function<void()> handler_;
};

}  // namespace

void BindKeyReleased(QWidget* control, QObject* context, std::function<void()> handler) {
  new KeyUpWatch(control, context, std::move(handler));
}

void BindPickedRow(QListWidget* list, QObject* context, std::function<void()> handler) {
  QObject::connect(list, &QListWidget::itemDoubleClicked, context, [handler] { handler(); });
  new ReturnPicksRow(list, context, std::move(handler));
}
