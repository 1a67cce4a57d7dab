# Precompiled headers. Parsing the Qt, QtTest and GoogleTest headers is most of what a window test
# or a unit test costs to compile, so each kind of target parses them once: the editor library
# has its own, the window tests share one and the unit tests another (REUSE_FROM needs the same
# compile flags, which the owners below take from the libraries their users link).
option(TESMIR_PCH "Precompile the Qt, GoogleTest and standard library headers" ON)

set(TESMIR_PCH_STD
  <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
  <set> <span> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
set(TESMIR_PCH_QT
  <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QColor> <QComboBox> <QDialog> <QDir>
  <QFile> <QFileInfo> <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
  <QPainter> <QPixmap> <QPlainTextEdit> <QPushButton> <QRegularExpression>
  <QSaveFile> <QSpinBox> <QString> <QStringList> <QStyle> <QTextBlock> <QTextCursor>
  <QTextDocument> <QTextEdit> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

# An empty library whose only work is the precompiled header that the targets of `kind` share:
# tesmir_pch_owner(kind HEADERS <header>... LINK <library>...)
function(tesmir_pch_owner kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
  set(anchor ${CMAKE_CURRENT_BINARY_DIR}/pch_${kind}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// The precompiled header of the ${kind} is built with this file.\n")
  endif()
  add_library(tesmir_pch_${kind} OBJECT ${anchor})
  target_link_libraries(tesmir_pch_${kind} PRIVATE ${arg_LINK})
  if(TESMIR_PCH)
    target_precompile_headers(tesmir_pch_${kind} PRIVATE ${arg_HEADERS})
  endif()
endfunction()

function(tesmir_use_pch target kind)
  if(TESMIR_PCH)
    target_precompile_headers(${target} REUSE_FROM tesmir_pch_${kind})
  endif()
endfunction()
