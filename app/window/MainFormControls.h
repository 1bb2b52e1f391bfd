// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <memory>

class GlyphButton;
class QCheckBox;
class QComboBox;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSize;
class QWidget;
class TFooterLine;

// The main window's controls under their designed names, built the way a
// form designer's generated code builds them: the window inherits this, so
// that its handlers name the controls as the design does.
class MainFormControls {
protected:
    MainFormControls();
    ~MainFormControls();

    // Creates every control on `frmMain` at its designed bounds, hidden
    // where the design hides it, and sets the tab order.
    void setUpControls(QWidget* frmMain);
    // The logos and glyphs for `ratio` device pixels per pixel; throws when
    // a picture cannot be read.
    void loadPictures(qreal ratio);
    // Lays the panels out as their alignment asks in a window of `size`: the
    // footer along the bottom, the client panel above it, the toolbar along
    // the client panel's top inside its bevel, the progress bar stretched
    // with the toolbar.
    void alignPanels(const QSize& size);
    // Gives the drop-downs below the buttons the width their longest item
    // needs, side by side after their captions, and the toolbar the height
    // its contents need.
    void fitChoiceRow();

    QFrame* ClientPanel = nullptr;
    QFrame* Panel = nullptr;
    QLabel* Image2 = nullptr;
    QLineEdit* edWords = nullptr;
    GlyphButton* btnGenerate = nullptr;
    GlyphButton* btnSave = nullptr;
    GlyphButton* btnCopy = nullptr;
    GlyphButton* BitBtn2 = nullptr;
    QComboBox* cbLevel = nullptr;
    QProgressBar* pb = nullptr;
    // The second toolbar row: the thesaurus's language, the kind of word,
    // which related words the columns hold, and whether levels 2 and 3 stay
    // on the seed's meanings.
    QLabel* lbLanguage = nullptr;
    QComboBox* cbLanguage = nullptr;
    QLabel* lbKind = nullptr;
    QComboBox* cbKind = nullptr;
    QLabel* lbWords = nullptr;
    QComboBox* cbWords = nullptr;
    QCheckBox* chkStayOnMeaning = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel1 = nullptr;
    std::unique_ptr<TFooterLine> m_footer;

private:
    void setUpToolbar();
    void setUpChoiceRow();
    void setUpColumns(const QFont& windowFont);
    void setUpTabOrder();
};
