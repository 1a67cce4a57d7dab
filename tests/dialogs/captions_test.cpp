// Every window in the three interface languages: each caption row reaches its control, no
// control keeps a text of another language, French comes back as built, and a picture of each
// window in each language is left under the build tree for a reviewer.

#include "editor/dialogs/captions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <functional>
#include <memory>

#include "editor/dialogs/about_box.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/colour_names.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/information_box.h"
#include "editor/dialogs/language_window.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/dialogs/start_screen.h"
#include "fake_editing_area.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::FakeEditingArea;
using testing_support::FakeEditorServices;

const QString kBuildRoot = QStringLiteral(TESMIR_BUILD_ROOT);

constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::English, InterfaceLanguage::French,
                                            InterfaceLanguage::Arabic};

// French is handled by falling out of the switch, so any value not listed also gives "fr".
const char* suffix(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::English:
      return "en";
    case InterfaceLanguage::Arabic:
      return "ar";
    case InterfaceLanguage::French:
      break;
  }
  return "fr";
}

// Lets the tests loop over unrelated dialog classes. The struct owns the dialog and carries that
// class's language setter and caption table.
struct Window {
  std::unique_ptr<QDialog> dialog;
  // Holds a raw pointer into dialog. It stays valid as long as this Window owns the dialog.
  std::function<void(InterfaceLanguage)> set_language;
  std::span<const CaptionRow> table;
  // Left empty for windows that need nothing after opening; callers check it before calling.
  std::function<void()> fill = {};  // what the window shows once opened
};

// The raw pointer is taken before the unique_ptr moves into the Window, so the lambdas still reach
// the dialog afterwards. Callers passing a lambda name T explicitly, because a lambda cannot
// deduce std::function<void(T&)>.
template <typename T>
Window make(std::unique_ptr<T> dialog, std::function<void(T&)> fill = {}) {
  T* raw = dialog.get();
  Window window{std::move(dialog), [raw](InterfaceLanguage l) { raw->set_language(l); },
                T::caption_table()};
  if (fill) window.fill = [raw, fill] { fill(*raw); };
  return window;
}

std::vector<Window> every_window() {
  // Static so the go-to-line fill, which keeps a reference to it, stays valid after this function
  // returns. The text has three lines.
  static FakeEditingArea area(QStringLiteral("DEBUT\n  ECRIRE('Bonjour');\nFIN"));
  // Each call builds fresh dialogs, so a language set in one loop never carries into the next.
  std::vector<Window> windows;
  windows.push_back(make(std::make_unique<TForm_messagebox>(kBuildRoot)));
  windows.push_back(
      make<Tform1>(std::make_unique<Tform1>(kBuildRoot), [](Tform1& w) { w.FormActivate(); }));
  windows.push_back(make<Tform600>(std::make_unique<Tform600>(kBuildRoot),
                                   [](Tform600& w) { w.FormActivate(); }));
  windows.push_back(make<TAllerLigneDlg>(std::make_unique<TAllerLigneDlg>(),
                                         [](TAllerLigneDlg& w) { w.FormActivate(area); }));
  windows.push_back(make(std::make_unique<TForm_recherche>()));
  windows.push_back(make(std::make_unique<TForm_remplacer>()));
  windows.push_back(make(std::make_unique<TForm5>()));
  windows.push_back(make(std::make_unique<TForm3>()));
  windows.push_back(make(std::make_unique<TForm8>()));
  windows.push_back(make(std::make_unique<TForm3002>()));
  windows.push_back(make(std::make_unique<TForm3001>()));
  windows.push_back(make(std::make_unique<TForm2>()));
  return windows;
}

// Every text a person sees on the window, except the contents of memos (loaded texts).
QStringList shown_texts(QDialog& window) {
  // Collects the title plus each child's tooltip, label, button and group texts, and each combo's
  // current text and items. Empty strings are dropped so unset tooltips are not compared.
  QStringList texts{window.windowTitle()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      texts << list->currentText();
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The texts the tables give each language: captions and colour lists.
QSet<QString> texts_of(InterfaceLanguage language) {
  // The union, for one language, of every window's caption rows and both colour lists. The empty
  // string is removed so it can never count as foreign.
  QSet<QString> texts;
  for (const Window& window : every_window())
    for (const CaptionRow& row : window.table) texts << qt_text(row.text[language]);
  for (const auto& list : {pencil_list(), background_list()})
    for (const Caption3& item : list) texts << qt_text(item[language]);
  texts.remove(QString());
  return texts;
}

TEST(Captions, EveryRowReachesItsControlInEveryLanguage) {
  for (Window& window : every_window()) {
    const QString name = window.dialog->objectName();
    for (InterfaceLanguage language : kLanguages) {
      window.set_language(language);
      for (const CaptionRow& row : window.table) {
        // ASSERT stops the test on a missing control, because caption_shown below would have
        // nothing to read.
        ASSERT_NE(caption_control(*window.dialog, row.object), nullptr)
            << name.toStdString() << "." << row.object;
        EXPECT_EQ(caption_shown(*window.dialog, row), qt_text(row.text[language]))
            << name.toStdString() << "." << row.object << " in " << suffix(language);
      }
      // Arabic must switch the whole window to right-to-left, and the other two languages must
      // switch it back.
      EXPECT_EQ(window.dialog->layoutDirection(),
                language == InterfaceLanguage::Arabic ? Qt::RightToLeft : Qt::LeftToRight)
          << name.toStdString();
    }
  }
}

TEST(Captions, NoControlKeepsATextOfAnotherLanguage) {
  for (InterfaceLanguage language : kLanguages) {
    const QSet<QString> own = texts_of(language);
    QSet<QString> foreign;
    for (InterfaceLanguage other : kLanguages)
      if (other != language) foreign += texts_of(other);
    // Removing the language's own texts means a word spelled the same in two languages is never
    // flagged.
    foreign -= own;
    for (Window& window : every_window()) {
      window.set_language(language);
      // fill runs after set_language, so texts a window writes when it is activated are checked
      // too.
      if (window.fill) window.fill();
      for (const QString& text : shown_texts(*window.dialog))
        EXPECT_FALSE(foreign.contains(text))
            << window.dialog->objectName().toStdString() << " in " << suffix(language)
            << " shows \"" << text.toStdString() << "\"";
    }
  }
}

TEST(Captions, ColourListsFollowTheLanguage) {
  struct Case {
    InterfaceLanguage language;
    const char* pencil_first;
    const char* pencil_second;
    const char* background_first;
  };
  const Case cases[] = {
      {InterfaceLanguage::English, "Black", "Yellow", "original color"},
      {InterfaceLanguage::French, "Noir", "Jaune", "Couleur origine"},
      {InterfaceLanguage::Arabic, "أكحل", "أبيض", "اللون الأصلي"},
  };
  for (const Case& c : cases) {
    TForm3002 pencil;
    TForm3001 background;
    pencil.set_language(c.language);
    background.set_language(c.language);
    // The pencil list has 8 colours and the background list 11. After set_language the first item
    // is the current one.
    EXPECT_EQ(pencil.list()->count(), 8);
    EXPECT_EQ(pencil.list()->currentText(), QString::fromUtf8(c.pencil_first));
    EXPECT_EQ(pencil.list()->itemText(1), QString::fromUtf8(c.pencil_second));
    EXPECT_EQ(background.list()->count(), 11);
    EXPECT_EQ(background.list()->currentText(), QString::fromUtf8(c.background_first));
  }
}

// Unlike shown_texts, each text is prefixed with its control's name and empty strings are kept. So
// a text moving to another control, or a control losing its text, shows up as a difference. The
// combo's current text is left out; only its items are listed.
QStringList every_text_with_its_place(QDialog& window) {
  QStringList texts{window.windowTitle()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString at = widget->objectName() + QLatin1Char(':');
    texts << at + widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << at + label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << at + button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << at + group->title();
    if (auto* list = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < list->count(); ++i) texts << at + list->itemText(i);
  }
  return texts;
}

TEST(Captions, FrenchIsWhatEachWindowIsBuiltWith) {
  for (Window& window : every_window()) {
    // Captured before any set_language call, so it records the French the window is built with.
    const QStringList built = every_text_with_its_place(*window.dialog);
    window.set_language(InterfaceLanguage::Arabic);
    window.set_language(InterfaceLanguage::English);
    window.set_language(InterfaceLanguage::French);
    EXPECT_EQ(every_text_with_its_place(*window.dialog), built)
        << window.dialog->objectName().toStdString();
    EXPECT_EQ(window.dialog->layoutDirection(), Qt::LeftToRight);
  }
}

// Pictures for a reviewer, not assertions about their look.
TEST(Captions, PicturesOfEveryWindowInEveryLanguage) {
  const QString folder = QStringLiteral(TESMIR_SCREENSHOTS);
  // mkpath also creates any missing parent folders.
  ASSERT_TRUE(QDir().mkpath(folder));
  const auto save = [&folder](QWidget& window, InterfaceLanguage language) {
    const QString path = folder + QLatin1Char('/') + window.objectName() + QLatin1Char('_') +
                         QString::fromLatin1(suffix(language)) + QStringLiteral(".png");
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
  };
  for (InterfaceLanguage language : kLanguages) {
    for (Window& window : every_window()) {
      window.set_language(language);
      window.dialog->show();
      if (window.fill) window.fill();
      // The message box is pictured through information_box. The services' script saves the box
      // while it is shown, then returns Accepted to close it. The message text follows the
      // language.
      if (window.dialog->objectName() == QStringLiteral("TForm_messagebox")) {
        FakeEditorServices services;
        services.dialog_scripts.push_back([&](QDialog& d) {
          save(d, language);
          return int{QDialog::Accepted};
        });
        static_cast<TForm_messagebox&>(*window.dialog)
            .information_box(services, QStringLiteral("Tesmir"),
                             language == InterfaceLanguage::Arabic
                                 ? QString::fromUtf8("تم حفظ الخوارزمية في الملف المختار.")
                                 : QStringLiteral("The algorithm was saved in the chosen file."));
      } else {
        // A window opening maximised is resized so its picture has a fixed size.
        if (window.dialog->windowState() & Qt::WindowMaximized) window.dialog->resize(1024, 700);
        save(*window.dialog, language);
      }
      window.dialog->hide();
    }
  }
  // The language window is not in every_window, so it is pictured once, under the English suffix.
  TForm_langage language_window;
  language_window.show();
  save(language_window, InterfaceLanguage::English);
}

}  // namespace
}  // namespace tesmir::editor
