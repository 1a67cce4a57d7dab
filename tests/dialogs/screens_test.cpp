// The language window, the start and presentation screens, the about box and the information
// box: the flow between them, the texts they load, and what they do when texts are missing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "dialog_script.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/information_box.h"
#include "editor/dialogs/language_window.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/start_screen.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::control;
using testing_support::FakeEditorServices;
using testing_support::press;

// Exercises the language window, the start and presentation screens, the about box and the
// information box through FakeEditorServices, whose queued dialog scripts act on each shown dialog
// and whose dialogs_shown and pages_opened lists record what the screens opened. Each screen reads
// its texts and pictures from a root path given at construction. kBuildRoot points at the
// installed files, and temporary directories give roots where files are missing. Language is set
// before FormActivate or show_screen because it selects file names, button texts and reading
// direction. Table-driven cases repeat each check for English, French and Arabic.
const QString kBuildRoot = QStringLiteral(TESMIR_BUILD_ROOT);

// Reads the expected copy of a screen text from the source folder and turns CRLF into LF, so the
// comparison holds for either line-end style. A file that won't open fails the current test but
// still returns an empty string, so the caller's comparison runs and reports too.
QString source_text(const char* name) {
  QFile file(QStringLiteral(TESMIR_SCREEN_TEXTS "/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// The order in which the loops over every interface language visit them.
constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::English, InterfaceLanguage::French,
                                            InterfaceLanguage::Arabic};

// --- Language window ----------------------------------------------------------------------

struct LanguageFlow {
  // Wires a language window to a start screen and collects every language the window reports, so a
  // single click can be checked to report exactly one.
  TForm_langage window;
  Tform1 start{kBuildRoot};
  FakeEditorServices services;
  // Each language passed to on_language_chosen, in call order.
  std::vector<InterfaceLanguage> chosen;

  // The lambda captures this, so a LanguageFlow must stay where it was built. set_start_screen
  // must run before any click, since the click shows that screen through these services.
  LanguageFlow() {
    window.set_start_screen(services, start);
    window.on_language_chosen = [this](InterfaceLanguage l) { chosen.push_back(l); };
  }
};

// Item index 1, for example, must report French once, give the code "Fr", show Tform1 through the
// services, and leave the window hidden with an Accepted result.
TEST(LanguageWindow, EachItemChoosesItsLanguageThenShowsTheStartScreenThenCloses) {
  struct Case {
    int item;
    InterfaceLanguage language;
    const char* code;
  };
  for (const Case& c :
       {Case{0, InterfaceLanguage::English, "An"}, Case{1, InterfaceLanguage::French, "Fr"},
        Case{2, InterfaceLanguage::Arabic, "Ar"}}) {
    // A fresh flow per case, so chosen and dialogs_shown hold only this case's click.
    LanguageFlow flow;
    flow.window.set_item_index(c.item);
    // Shown first, so isVisible being false afterwards proves the click closed the window.
    flow.window.show();
    flow.window.BitBtn1Click();
    EXPECT_EQ(flow.chosen, std::vector<InterfaceLanguage>{c.language});
    EXPECT_EQ(flow.window.chosen_language(), c.language);
    EXPECT_EQ(language_code(flow.window.chosen_language()), c.code);
    EXPECT_EQ(flow.services.dialogs_shown, std::vector<QString>{QStringLiteral("Tform1")});
    EXPECT_FALSE(flow.window.isVisible());
    EXPECT_EQ(flow.window.result(), QDialog::Accepted);
  }
}

TEST(LanguageWindow, BuiltWithEnglishSelectedAndItsFixedTexts) {
  TForm_langage window;
  EXPECT_EQ(window.objectName(), QStringLiteral("TForm_langage"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("TESMIR"));
  EXPECT_EQ(window.item_index(), 0);
  EXPECT_EQ(control<QWidget>(window, "RadioGroup1")->property("title").toString(),
            QStringLiteral("Choice of language"));
  QStringList items;
  // The list is compared in order, so this also checks the order in which findChildren yields the
  // three radio buttons.
  for (auto* item : window.findChildren<QRadioButton*>()) items << item->text();
  EXPECT_EQ(items, (QStringList{"English", "French", "Arabic"}));
  auto* pascal = control<QPushButton>(window, "BitBtn2");
  EXPECT_FALSE(pascal->isEnabled());
  EXPECT_EQ(pascal->toolTip(), QString::fromUtf8("Traduction assistée vers PASCAL"));
  EXPECT_EQ(control<QLabel>(window, "Panel1")->text(), QString::fromUtf8("TESMIR   //   تسمير"));
  for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
    auto* text = control<QPlainTextEdit>(window, memo);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(text->toPlainText().isEmpty()) << memo;
  }
  // Only Memo1 is checked for right-to-left layout.
  EXPECT_EQ(control<QWidget>(window, "Memo1")->layoutDirection(), Qt::RightToLeft);
}

// --- Start screen -------------------------------------------------------------------------

TEST(StartScreen, LoadsThePresentationTextOfTheLanguageAndTheSuggestionLines) {
  // Each language names its presentation file and the first suggestion line shown below it. French
  // uses the file without a language suffix.
  struct Case {
    InterfaceLanguage language;
    const char* file;
    const char* first_line;
  };
  const Case cases[] = {
      {InterfaceLanguage::English, "presentation_english.txt",
       "We will be very happy to hear suggestions and comments that will help us to improve the "
       "next versions of this product."},
      {InterfaceLanguage::French, "presentation.txt",
       "Nous serons très ravis de recevoir toutes les suggestions et critiques nous permettront "
       "d'améliorer les prochaines versions de ce produit."},
      {InterfaceLanguage::Arabic, "presentation_arabic.txt",
       "سنكون سعداء جدًا لسماع الاقتراحات والتعليقات التي ستساعدنا في تحسين الإصدارات التالية من "
       "هذا المنتج."},
  };
  for (const Case& c : cases) {
    Tform1 screen(kBuildRoot);
    screen.set_language(c.language);
    // set_language comes before FormActivate because the loaded file name depends on it.
    screen.FormActivate();
    const QString expected = source_text(c.file);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>(screen, "Memo1")->toPlainText(), expected);
    const QStringList bottom =
        control<QPlainTextEdit>(screen, "Memo2")->toPlainText().split(QLatin1Char('\n'));
    // Memo2 must hold exactly three lines: the suggestion sentence, a blank line and a non-empty
    // line. ASSERT stops the case before the indexing if the count differs.
    ASSERT_EQ(bottom.size(), 3);
    EXPECT_EQ(bottom[0], QString::fromUtf8(c.first_line));
    EXPECT_TRUE(bottom[1].isEmpty());
    EXPECT_FALSE(bottom[2].isEmpty());
  }
}

// An existing empty directory, a path that does not exist and an empty root string must each leave
// Memo1 empty. Roots end with '/' because the screens append relative paths directly to them.
TEST(StartScreen, MissingTextsGiveAnEmptyMemo) {
  QTemporaryDir empty_root;
  for (const QString& root :
       {empty_root.path() + QLatin1Char('/'), QStringLiteral("/nonexistent/tesmir/"), QString()}) {
    Tform1 screen(root);
    screen.FormActivate();
    EXPECT_TRUE(control<QPlainTextEdit>(screen, "Memo1")->toPlainText().isEmpty());
  }
}

// The script drives the start screen. Demarrer opens the presentation screen and BitBtn2 opens the
// about box. The result is preset to -1 so that the Rejected check proves BitBtn1 set the result
// when it closed.
TEST(StartScreen, ButtonsShowThePresentationTheAboutBoxOrClose) {
  Tform1 screen(kBuildRoot);
  Tform600 presentation(kBuildRoot);
  TForm2 about;
  // Hands over the two dialogs the buttons open, which is why they follow Tform1 in dialogs_shown.
  screen.set_screens(presentation, about);
  FakeEditorServices services;
  services.dialog_scripts.push_back([&](QDialog& d) {
    // The start screen itself: start, then about, then quit.
    control<QAbstractButton>(d, "Demarrer")->click();
    control<QAbstractButton>(d, "BitBtn2")->click();
    d.setResult(-1);
    control<QAbstractButton>(d, "BitBtn1")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    return d.result();
  });
  screen.show_screen(services);
  EXPECT_EQ(services.dialogs_shown, (std::vector<QString>{"Tform1", "Tform600", "TForm2"}));
}

// --- Presentation screen ------------------------------------------------------------------

TEST(PresentationScreen, LoadsItsTwoTextsThenTheUseTextThenThePresentationAgain) {
  // Per language: the presentation shown in RichEdit1, a second text shown in Memo1, and the use
  // text that BitBtn5 swaps into RichEdit1. BitBtn4 swaps the presentation back.
  struct Case {
    InterfaceLanguage language;
    const char* presentation;
    const char* second;
    const char* use;
  };
  const Case cases[] = {
      {InterfaceLanguage::English, "presentation_english.txt", "presentation2_english.txt",
       "demo2_english.txt"},
      {InterfaceLanguage::French, "presentation.txt", "presentation2.txt", "demo2.txt"},
      {InterfaceLanguage::Arabic, "presentation_arabic.txt", "presentation2_arabic.txt",
       "demo2_arabic.txt"},
  };
  for (const Case& c : cases) {
    Tform600 screen(kBuildRoot);
    screen.set_language(c.language);
    screen.FormActivate();
    auto* rich = control<QTextEdit>(screen, "RichEdit1");
    EXPECT_EQ(rich->toPlainText(), source_text(c.presentation));
    EXPECT_EQ(control<QPlainTextEdit>(screen, "Memo1")->toPlainText(), source_text(c.second));
    // The picture is read from the same root, and the empty-root case below shows it stays null
    // when the file is absent.
    EXPECT_FALSE(control<QLabel>(screen, "Image1")->pixmap().isNull());
    control<QAbstractButton>(screen, "BitBtn5")->click();
    EXPECT_EQ(rich->toPlainText(), source_text(c.use));
    control<QAbstractButton>(screen, "BitBtn4")->click();
    EXPECT_EQ(rich->toPlainText(), source_text(c.presentation));
  }
}

// With an empty root, every place stays empty, and BitBtn5 leaves RichEdit1 empty as well.
TEST(PresentationScreen, MissingTextsAndPictureLeaveEmptyPlaces) {
  QTemporaryDir empty_root;
  Tform600 screen(empty_root.path() + QLatin1Char('/'));
  screen.FormActivate();
  EXPECT_TRUE(control<QTextEdit>(screen, "RichEdit1")->toPlainText().isEmpty());
  EXPECT_TRUE(control<QPlainTextEdit>(screen, "Memo1")->toPlainText().isEmpty());
  EXPECT_TRUE(control<QLabel>(screen, "Image1")->pixmap().isNull());
  control<QAbstractButton>(screen, "BitBtn5")->click();
  EXPECT_TRUE(control<QTextEdit>(screen, "RichEdit1")->toPlainText().isEmpty());
}

// mkpath puts a directory where the French presentation text would be. This relies on the screen
// reading presentation.txt when no language is set, and reading a directory must give an empty
// text.
TEST(PresentationScreen, AFolderWhereATextShouldBeGivesAnEmptyMemo) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Qv_editeur/presentation.txt")));
  Tform600 screen(root.path() + QLatin1Char('/'));
  screen.FormActivate();
  EXPECT_TRUE(control<QTextEdit>(screen, "RichEdit1")->toPlainText().isEmpty());
}

// The root need not exist, because only the page paths recorded in pages_opened are compared. Each
// one is the root followed directly by the language's relative page.
TEST(PresentationScreen, OpensTheHelpPagesOfTheLanguage) {
  struct Case {
    InterfaceLanguage language;
    const char* software;
    const char* help;
  };
  const Case cases[] = {
      {InterfaceLanguage::English, "Qv_expose/English/Tesmir_english/index.htm",
       "Qv_expose/English/Doc_generale_english/index.htm"},
      {InterfaceLanguage::French, "Qv_expose/French/Tesmir/index.htm",
       "Qv_expose/French/Doc_generale/index.htm"},
      {InterfaceLanguage::Arabic, "Qv_expose/Arabic/Tesmir_arabic/index.htm",
       "Qv_expose/Arabic/Doc_generale_arabic/index.htm"},
  };
  for (const Case& c : cases) {
    Tform600 screen(QStringLiteral("/opt/tesmir/"));
    screen.set_language(c.language);
    FakeEditorServices services;
    // Clicks Button5 and then BitBtn1 on the presentation screen, which must open the software
    // page and then the general help page in that order. press is given BitBtn2, the button the
    // next test uses to close the screen.
    services.dialog_scripts.push_back(press("BitBtn2", [](QDialog& d) {
      control<QAbstractButton>(d, "Button5")->click();
      control<QAbstractButton>(d, "BitBtn1")->click();
    }));
    screen.show_screen(services);
    EXPECT_EQ(
        services.pages_opened,
        (std::vector<QString>{QStringLiteral("/opt/tesmir/") + QString::fromLatin1(c.software),
                              QStringLiteral("/opt/tesmir/") + QString::fromLatin1(c.help)}));
  }
}

// BitBtn3 calls show_editing_window but leaves the preset -1 result, so the presentation screen
// stays open beneath the editing window. BitBtn2 then closes it.
TEST(PresentationScreen, StartShowsTheEditingWindowAndQuitCloses) {
  Tform600 screen(kBuildRoot);
  int editing_windows = 0;
  screen.show_editing_window = [&] { ++editing_windows; };
  FakeEditorServices services;
  services.dialog_scripts.push_back([](QDialog& d) {
    d.setResult(-1);
    control<QAbstractButton>(d, "BitBtn3")->click();
    EXPECT_EQ(d.result(), -1) << "the screen stays under the editing window";
    control<QAbstractButton>(d, "BitBtn2")->click();
    return d.result();
  });
  screen.show_screen(services);
  EXPECT_EQ(editing_windows, 1);
}

// Checked right after set_language with no FormActivate, so set_language alone must set the
// default text direction of every document. A fixed document direction, rather than detection from
// the first letters, keeps an Arabic paragraph that begins with Latin letters right-to-left.
TEST(Screens, ArabicTextsReadRightToLeftEvenWhenAParagraphStartsWithLatinLetters) {
  for (InterfaceLanguage language : kLanguages) {
    const Qt::LayoutDirection expected =
        language == InterfaceLanguage::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
    Tform1 start(kBuildRoot);
    Tform600 presentation(kBuildRoot);
    start.set_language(language);
    presentation.set_language(language);
    for (auto* memo :
         {control<QPlainTextEdit>(start, "Memo1"), control<QPlainTextEdit>(start, "Memo2"),
          control<QPlainTextEdit>(presentation, "Memo1")})
      EXPECT_EQ(memo->document()->defaultTextOption().textDirection(), expected);
    EXPECT_EQ(control<QTextEdit>(presentation, "RichEdit1")
                  ->document()
                  ->defaultTextOption()
                  .textDirection(),
              expected);
  }
}

// --- About box ----------------------------------------------------------------------------

TEST(AboutBox, LinesByLanguage) {
  for (InterfaceLanguage language : kLanguages) {
    TForm2 about;
    about.set_language(language);
    const QStringList lines =
        control<QPlainTextEdit>(about, "Memo1")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Tesmir II AFE (Arabic, French, English)"));
    EXPECT_EQ(lines[2], QStringLiteral("Linux 64 bits"));
    const bool arabic = language == InterfaceLanguage::Arabic;
    EXPECT_EQ(lines.contains(QString::fromUtf8("Tesmir اا AFE (عربية - إنجليزية - فرنسية)")),
              arabic);
    EXPECT_EQ(lines.contains(QString::fromUtf8("لينكس 64")), arabic);
    EXPECT_FALSE(lines.last().isEmpty());
    EXPECT_FALSE(control<QWidget>(about, "Memo1")->isEnabled());
  }
}

// --- Information box ----------------------------------------------------------------------

struct InstallWithHelpPicture {
  // A temporary root holding only Qv_editeur/Image_help.png, copied from the build, so the
  // information box finds its picture and nothing else. QTemporaryDir removes it when the fixture
  // is destroyed.
  QTemporaryDir root;
  InstallWithHelpPicture() {
    QDir(root.path()).mkpath(QStringLiteral("Qv_editeur"));
    QFile::copy(kBuildRoot + QStringLiteral("Qv_editeur/Image_help.png"),
                root.path() + QStringLiteral("/Qv_editeur/Image_help.png"));
  }
  // Ends with '/' because the dialogs append relative paths directly to the root.
  QString path() const { return root.path() + QLatin1Char('/'); }
};

TEST(InformationBox, PlacesItsPartsByReadingOrder) {
  struct Case {
    InterfaceLanguage language;
    const char* button;
    int button_left, picture_left, text_left;
    Qt::LayoutDirection direction;
  };
  // Left-to-right layouts place the picture at x 32, the text at 88 and the button at 384. Arabic
  // mirrors this: the button is at 32, the text at 230 and the picture at 420, and the button
  // reads موافق.
  const Case cases[] = {
      {InterfaceLanguage::English, "OK", 384, 32, 88, Qt::LeftToRight},
      {InterfaceLanguage::French, "OK", 384, 32, 88, Qt::LeftToRight},
      {InterfaceLanguage::Arabic, "موافق", 32, 420, 230, Qt::RightToLeft},
  };
  // One install is shared by the three cases, since each box only reads the picture.
  InstallWithHelpPicture install;
  for (const Case& c : cases) {
    TForm_messagebox box(install.path());
    box.set_language(c.language);
    FakeEditorServices services;
    // c is captured by reference, which is valid because information_box runs the script within
    // the same loop iteration. The layout is checked while the box is shown, and Button1 then
    // closes it.
    services.dialog_scripts.push_back([&c](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Title"));
      EXPECT_EQ(control<QLabel>(d, "Label1")->text(), QStringLiteral("Short text"));
      EXPECT_EQ(d.layoutDirection(), c.direction);
      EXPECT_EQ(control<QWidget>(d, "Button1")->x(), c.button_left);
      EXPECT_EQ(control<QWidget>(d, "Image1")->x(), c.picture_left);
      EXPECT_EQ(control<QWidget>(d, "Label1")->x(), c.text_left);
      EXPECT_EQ(control<QPushButton>(d, "Button1")->text(), QString::fromUtf8(c.button));
      EXPECT_FALSE(control<QLabel>(d, "Image1")->pixmap().isNull());
      control<QAbstractButton>(d, "Button1")->click();
      return d.result();
    });
    box.information_box(services, QStringLiteral("Title"), QStringLiteral("Short text"));
    EXPECT_EQ(services.dialogs_shown, std::vector<QString>{"TForm_messagebox"});
  }
}

// With no picture file, Image1 keeps a null pixmap while Label1 still receives the text. The
// script returns Accepted without clicking.
TEST(InformationBox, WithoutItsPictureItStillShowsTheText) {
  QTemporaryDir root;
  TForm_messagebox box(root.path() + QLatin1Char('/'));
  FakeEditorServices services;
  services.dialog_scripts.push_back([](QDialog& d) {
    EXPECT_TRUE(control<QLabel>(d, "Image1")->pixmap().isNull());
    EXPECT_EQ(control<QLabel>(d, "Label1")->text(), QStringLiteral("text"));
    return int{QDialog::Accepted};
  });
  box.information_box(services, QStringLiteral("t"), QStringLiteral("text"));
}

// A long Arabic text must wrap so that Label1 starts at or after x 0, ends left of the picture and
// above the button, and the button still fits inside the box height.
TEST(InformationBox, ALongArabicTextStaysInsideTheBoxBeforeThePicture) {
  InstallWithHelpPicture install;
  TForm_messagebox box(install.path());
  box.set_language(InterfaceLanguage::Arabic);
  FakeEditorServices services;
  services.dialog_scripts.push_back([](QDialog& d) {
    auto* text = control<QWidget>(d, "Label1");
    EXPECT_GE(text->x(), 0);
    EXPECT_LE(text->geometry().right(), control<QWidget>(d, "Image1")->x());
    EXPECT_LE(text->geometry().bottom(), control<QWidget>(d, "Button1")->y());
    EXPECT_LE(control<QWidget>(d, "Button1")->geometry().bottom(), d.height());
    return int{QDialog::Accepted};
  });
  box.information_box(services, QStringLiteral("t"),
                      QString::fromUtf8("هذا نص طويل جدا يشرح للمستعمل ما يجب أن يعرفه عن هذه "
                                        "العملية قبل أن يواصل العمل في المحرر"));
}

}  // namespace
}  // namespace tesmir::editor
