#pragma once
// Scripts for FakeEditorServices: fill a dialog's controls, then press one of its buttons as
// the user would, and give back the result the dialog then has.

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <functional>

namespace tesmir::editor::testing_support {

template <typename T>
T* control(QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

inline std::function<int(QDialog&)> press(const char* button,
                                          std::function<void(QDialog&)> fill = {}) {
  return [button, fill](QDialog& dialog) {
    dialog.setResult(0);
    if (fill) fill(dialog);
    if (auto* b = control<QAbstractButton>(dialog, button)) b->click();
    return dialog.result();
  };
}

}  // namespace tesmir::editor::testing_support
