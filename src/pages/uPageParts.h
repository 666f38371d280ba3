// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Small building blocks shared by the parameter and result pages, so that both draw
// their bars, headers and groups alike.

#include <QColor>
#include <QString>
#include <QStringList>

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The grey of the interface's captions, titles and labels.
inline const QColor TextGrey(0x6B, 0x6B, 0x6B);

// The entries of the limit-sensor count lists, untranslated: none, then 1 to 3.
inline const QStringList SensorCountItems = {QStringLiteral("无"), QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3")};

// The colour a label's text is drawn in.
void SetTextColour(QWidget *widget, const QColor &colour);

// The property that takes a control out of the caption translation of a language
// switch: set on controls whose text their page composes itself.
inline constexpr char KeepTextProperty[] = "varekKeepText";

// The text size of the input rows, their captions and units.
inline constexpr int RowTextPixelSize = 13;

// A font size of the control's own, in device-independent pixels.
void SetTextPixelSize(QWidget *widget, int pixelSize, bool bold = false);

// A button of a page's top bar: flat tool look, bold 16, hand cursor, never focused.
QPushButton *MakeToolButton(const QString &text, int width, QWidget *parent);
// Widens a top-bar button to its text where the text needs more than `minimum`.
void FitToolButtonWidth(QPushButton *button, int minimum);
// Gives a caption the width the layout asks for, or more where its text needs more, so
// that no language clips it.
void SetFittingWidth(QLabel *label, int width);
// The grey title bar over a half page: 33 high, centred 16 text.
QLabel *MakeHeaderBar(const QString &text, QWidget *parent);
// A titled group of inputs.
QGroupBox *MakeGroupBox(const QString &title, QWidget *parent);
// A page on white with a vertical layout without margins; the caller adds its top bar.
QVBoxLayout *MakePageLayout(QWidget *page);
// The body under the top bar, filling the rest of the page: the caller builds the two
// halves as its children and joins them with AddHalves.
QWidget *AddPageBody(QWidget *page, QVBoxLayout *pageLayout);
// Lays the left half, the divider and the right half (which takes the spare width) into the body.
void AddHalves(QWidget *body, QWidget *left, QWidget *right);
// The 2-wide divider between the two halves of a page, white fading to grey and back.
QWidget *MakeCenterDivider(QWidget *parent);
// Thin separator lines.
QFrame *MakeHorizontalLine(QWidget *parent);
QFrame *MakeVerticalLine(QWidget *parent);

// The caption of an input, without its colon, as the input's accessible name: a screen
// reader then names each field as the form shows it.
void NameAfterCaption(QWidget *input, const QLabel *caption);

// Lays out every layout under a shown window now, the innermost first. The toolkit does it
// one level of nesting at each turn of the event loop, after the repaint already asked for
// may have drawn the window: reworded in place, the window is then drawn once in its new
// layout instead of twice.
void LayOutNow(QWidget *window);

// The column of the language-dependent widths for a language selector index: 0 Chinese
// (and no selection), 1 English, 2 Romanian, 3 Hungarian, 4 Ukrainian and Serbian.
int LanguageLayoutColumn(int languageIndex);
