// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The numeric input row: commit filter, select-all on the first click, prompt.

#include "pages/uLabelEditFrame.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// Tests the numeric input row TLabelEditFrame. Its static CommitFilter turns proposed text into
// the stored text, and text set by the program is stored filtered at once. Typed text stays as
// typed until Enter or leaving the field commits it. A letters-only entry leaves the edit empty
// with its prompt showing. The first click after focus arrives from elsewhere, by mouse or
// Backtab, selects all, and a second click places the caret. Tests that depend on focus build a
// TWindow and wait for it to become active before acting.
class TestLabelEdit : public QObject
{
    Q_OBJECT

private:
    // Two rows in a shown, active window, so that focus moves like a user's.
    struct TWindow
    {
        // Both rows are created with the window as parent, so they are deleted along with it.
        QWidget window;
        TLabelEditFrame *first = nullptr;
        TLabelEditFrame *second = nullptr;
        // show() and activateWindow() do not take effect at once, so each test still waits on
        // qWaitForWindowActive before moving focus.
        TWindow()
        {
            auto *layout = new QVBoxLayout(&window);
            first = new TLabelEditFrame(&window);
            second = new TLabelEditFrame(&window);
            layout->addWidget(first);
            layout->addWidget(second);
            window.resize(300, 120);
            window.show();
            window.activateWindow();
        }
    };

private slots:
    void commitFilter_data()
    {
        // Each row pairs the text offered with the text the filter must keep.
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("minus sign dropped") << "-20"
                                            << "20";
        QTest::newRow("plus sign dropped") << "+7"
                                           << "7";
        // The table's rule: a comma becomes a full stop, and the first separator after one is
        // accepted ends the text.
        QTest::newRow("decimal comma") << "3,5"
                                       << "3.5";
        QTest::newRow("mass with a comma") << "20,5"
                                           << "20.5";
        // Traced: "1,2,3" becomes "1.2" at the first comma, and the second comma stops the scan,
        // so "1.2" is kept.
        QTest::newRow("second comma ends it") << "1,2,3"
                                              << "1.2";
        QTest::newRow("full stop after a comma ends it") << "1,2.3"
                                                         << "1.2";
        QTest::newRow("comma after a full stop ends it") << "1.2,3"
                                                         << "1.2";
        QTest::newRow("leading comma") << ",5"
                                       << ".5";
        QTest::newRow("second full stop ends it") << "1.2.3"
                                                  << "1.2";
        QTest::newRow("letter ends it") << "12a3"
                                        << "12";
        QTest::newRow("blanks around") << " 12 "
                                       << "12";
        QTest::newRow("blank inside ends it") << "1 2"
                                              << "1";
        QTest::newRow("letters only") << "abc"
                                      << "";
        QTest::newRow("no exponent") << "1e5"
                                     << "1";
        QTest::newRow("leading full stop kept") << ".5"
                                                << ".5";
        QTest::newRow("trailing full stop kept") << "5."
                                                 << "5.";
        QTest::newRow("lone full stop") << "."
                                        << ".";
        // The rows show that a rejected character before anything is kept gets skipped, whereas
        // one after a kept character ends the text. So "a.5.1" keeps ".5", but ".a.5" stops at
        // ".".
        QTest::newRow("rejected prefix with stop") << "a.5.1"
                                                   << ".5";
        QTest::newRow("second stop after a skipped prefix") << ".a.5"
                                                            << ".";
        QTest::newRow("full-width digits rejected") << QString::fromUtf8("１２") << "";
        QTest::newRow("assigned with suffix") << "1.0g"
                                              << "1.0";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("plain number unchanged") << "600"
                                                << "600";
    }

    void commitFilter()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, stored);
        // The filter is checked on its own first, then through setText, which must give the same
        // result.
        QCOMPARE(TLabelEditFrame::CommitFilter(proposed), stored);

        // A text assigned by the program is stored filtered at once.
        TLabelEditFrame row;
        row.Edit->setText(proposed);
        QCOMPARE(row.Edit->text(), stored);
    }

    void typedTextIsFilteredOnCommit_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("leaving the field") << false;
    }

    void typedTextIsFilteredOnCommit()
    {
        QFETCH(bool, byEnter);
        TWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->Edit->setFocus();
        QTest::keyClicks(w.first->Edit, QStringLiteral("-20"));
        // While typing, the text stays as typed.
        QCOMPARE(w.first->Edit->text(), QStringLiteral("-20"));
        // Return commits directly; otherwise moving focus to the other row is what commits the
        // text.
        if (byEnter)
            QTest::keyClick(w.first->Edit, Qt::Key_Return);
        else
            w.second->Edit->setFocus();
        QCOMPARE(w.first->Edit->text(), QStringLiteral("20"));
    }

    void lettersLeaveTheEditEmptyWithItsPrompt()
    {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->Edit->setFocus();
        QTest::keyClicks(w.first->Edit, QStringLiteral("kg"));
        // Key_Enter, the keypad key, is used here, while the other test uses Key_Return, so both
        // keys commit.
        QTest::keyClick(w.first->Edit, Qt::Key_Enter);
        QCOMPARE(w.first->Edit->text(), QString());
        QCOMPARE(w.first->Edit->placeholderText(), QStringLiteral("请输入数字"));
    }

    void firstClickAfterFocusSelectsAll()
    {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Focus starts on the other row so that the click below is a focus arrival.
        w.second->Edit->setFocus();
        QLineEdit *edit = w.first->Edit;
        edit->setText(QStringLiteral("100"));

        // Eight pixels in, at half height, lands on the text.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("100"));

        // A second click in the same field places the caret.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());
    }

    void clickAfterKeyboardFocusSelectsAll()
    {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->Edit->setText(QStringLiteral("12.5"));
        w.second->Edit->setFocus();
        QTest::keyClick(w.second->Edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w.first->Edit->hasFocus());
        // Any selection made by the keyboard focus change is cleared, so the selection checked
        // below can only come from the click.
        w.first->Edit->deselect();
        QTest::mouseClick(w.first->Edit, Qt::LeftButton, {}, QPoint(8, w.first->Edit->height() / 2));
        QCOMPARE(w.first->Edit->selectedText(), QStringLiteral("12.5"));
    }
};

// Generates main() with the application object the widgets need.
QTEST_MAIN(TestLabelEdit)
#include "tst_ui_labeledit.moc"
