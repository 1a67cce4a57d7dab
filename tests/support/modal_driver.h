#pragma once
// Drives the modal windows that the code under test opens and waits in: polls until one is
// shown, then hands it to a callback that looks at it and answers it (one window: when_modal;
// the windows of a whole run, in order: ModalScript).

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/QtTest>
#include <functional>
#include <utility>
#include <vector>

namespace ormel::testing_support {

// The modal window shown now, if any.
inline QWidget* shown_modal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

// Runs act on the next modal window shown (polling for about 10 s).
inline void when_modal(std::function<void(QWidget*)> act, int tries = 1000) {
  QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
    if (QWidget* modal = shown_modal()) {
      act(modal);
      return;
    }
    if (tries > 0) when_modal(std::move(act), tries - 1);
  });
}

// A key as the user types it: to the control that has the focus.
inline void press_key(QWidget* window, Qt::Key key) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QTest::keyClick(target, key);
}

// Answers the modal windows of a run in the order a test expects them. Any other window that
// opens is noted and closed, so that a run on a wrong path fails its test instead of hanging it.
class ModalScript : public QObject {
 public:
  using Act = std::function<void(QWidget*)>;

  ModalScript() {
    connect(&poll_, &QTimer::timeout, this, &ModalScript::poll);
    poll_.start(10);
  }

  void then(const char* window, Act act) { steps_.push_back({QString::fromLatin1(window), act}); }

  // Windows shown that no step expected, and steps whose window never came.
  QStringList unexpected() const { return unexpected_; }
  int steps_left() const { return static_cast<int>(steps_.size()); }

 private:
  struct Step {
    QString window;
    Act act;
  };

  void poll() {
    QWidget* modal = shown_modal();
    if (modal == nullptr) return;
    if (!steps_.empty() && modal->objectName() == steps_.front().window) {
      const Step step = steps_.front();
      steps_.erase(steps_.begin());
      step.act(modal);
      return;
    }
    unexpected_ << modal->objectName();
    modal->close();
  }

  QTimer poll_;
  std::vector<Step> steps_;
  QStringList unexpected_;
};

template <typename T>
T* child(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace ormel::testing_support
