#pragma once
// Drives the modal windows that the code under test opens and waits in: polls until one is
// shown, then hands it to a callback that looks at it and answers it.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest/QtTest>
#include <functional>
#include <utility>

namespace tesmir_test {

// Runs act on the next modal window shown (polling for about 10 s).
inline void when_modal(std::function<void(QWidget*)> act, int tries = 1000) {
  QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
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

template <typename T>
T* child(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace tesmir_test
