/*
 * Sets up a temporary installation root with Qv_Tmp, Qv_editeur and session folders, points an
 * EditorContext at it, and opens a TForm105 on demand that is answered by the scripted services.
 * Tests build paths with installed and work, and use the static helpers to write or read files
 * there.
 */
#pragma once
// A Latin editing window on a fresh installation root in a temporary folder, answered by the
// scripted services.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>
#include <memory>

#include "editor/shell/editor_context.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor::testing_support {

struct EditorWindowFixture {
  // Declared first so that it is destroyed last, after the window and services; QTemporaryDir
  // removes its folder when destroyed.
  QTemporaryDir root;
  EditorContext context;
  FakeEditorServices services;
  std::unique_ptr<TForm105> window;

  explicit EditorWindowFixture(InterfaceLanguage language = InterfaceLanguage::French) {
    QDir(root.path()).mkpath(QStringLiteral("Qv_Tmp"));
    QDir(root.path()).mkpath(QStringLiteral("Qv_editeur"));
    QDir(root.path()).mkpath(QStringLiteral("session"));
    // InstallRoot ends with a slash so that relative paths can be appended to it directly.
    context.InstallRoot = root.path() + QLatin1Char('/');
    context.language = language;
  }

  TForm105& open_window(bool show = true) {
    // Replaces any earlier window. When it is shown and fails to become active, the fixture only
    // warns and the test goes on.
    window = std::make_unique<TForm105>(context, services);
    window->set_captions(context.language);
    if (show) {
      window->show();
      if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    }
    return *window;
  }

  QString work(const QString& name) const {
    return root.path() + QStringLiteral("/session/") + name;
  }
  QString installed(const QString& relative) const {
    return root.path() + QLatin1Char('/') + relative;
  }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // If the file cannot be opened, QVERIFY fails the current Qt test and returns from this
    // function.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    // Returns the marker "<missing>" instead of the content when the file cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }
};

}  // namespace tesmir::editor::testing_support
