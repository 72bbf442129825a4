// Waits for the first paint of a window: the moment its pixels are first
// drawn, which is what a user sees of a start.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class TPrvoCrtanje : public QObject {
 public:
  // Watches `prozor` from now on.
  explicit TPrvoCrtanje(QWidget* prozor) : prozor_(prozor) { prozor_->installEventFilter(this); }
  ~TPrvoCrtanje() override { prozor_->removeEventFilter(this); }

  // Handles events until the window's first frame has been drawn; false
  // when none came within `ms` milliseconds.
  bool Cekaj(int ms) {
    QElapsedTimer t;
    t.start();
    while (!nacrtano_ && t.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return nacrtano_;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == prozor_ && e->type() == QEvent::Paint && !pocelo_) {
      // The window paints first and its controls follow in the same pass;
      // the frame is drawn once control returns to the event loop.
      pocelo_ = true;
      QTimer::singleShot(0, this, [this] { nacrtano_ = true; });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* prozor_;
  bool pocelo_ = false;
  bool nacrtano_ = false;
};
