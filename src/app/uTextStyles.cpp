// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uTextStyles.h"

#include "common/uDefVar.h"
#include "pages/uCommon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLegend>
#include <QStyledItemDelegate>
#include <QValueAxis>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
QList<QWidget *> TreeOf(QWidget *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    return widgets;
}

void StyleDropDownList(QComboBox *combo)
{
    // The toolkit paints the pop-up of a plain (not editable) list like a menu, without
    // alternating rows, and an editable one only once its delegate is renewed: every list
    // gets the item view's own delegate, which paints them.
    static const QString RowsDelegateName = QStringLiteral("varekAlternatingRows");
    if (combo->itemDelegate()->objectName() != RowsDelegateName) {
        auto *delegate = new QStyledItemDelegate(combo);
        delegate->setObjectName(RowsDelegateName);
        combo->setItemDelegate(delegate);
    }
    QAbstractItemView *view = combo->view();
    view->setAlternatingRowColors(true);
    if (QWidget *container = view->parentWidget())
        container->setContentsMargins(1, 1, 1, 1);
}

void SetFamily(QWidget *widget, const QString &family)
{
    QFont font = widget->font();
    if (font.family() == family && font.families() == QStringList{family})
        return;
    font.setFamily(family);
    font.setFamilies({family});
    widget->setFont(font);
}

void ApplyChartFamily(QChartView *view, const QString &family)
{
    QChart *chart = view->chart();
    if (!chart)
        return;
    auto withFamily = [&family](QFont font) {
        font.setFamily(family);
        return font;
    };
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(withFamily(axis->labelsFont()));
        axis->setTitleFont(withFamily(axis->titleFont()));
    }
    if (QLegend *legend = chart->legend())
        legend->setFont(withFamily(legend->font()));
}

void SetApplicationFamily(const QString &family, int pixelSize)
{
    QFont font = QApplication::font();
    if (font.family() == family && (pixelSize <= 0 || font.pixelSize() == pixelSize))
        return;
    font.setFamily(family);
    font.setFamilies({family});
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    QApplication::setFont(font);
}
} // namespace

void SetInterfaceApplicationFont(double screenDpi)
{
    SetApplicationFamily(InterfaceFontName, ScaleFontToScreen(DefaultTextPixelSize, screenDpi));
}

void NormalizeTextStyles(QWidget *root, double screenDpi)
{
    if (!root)
        return;
    SetApplicationFamily(InterfaceFontName, ScaleFontToScreen(DefaultTextPixelSize, screenDpi));
    const QList<QWidget *> widgets = TreeOf(root);

    // Sizes are read before any is changed, so that a control inheriting a scaled size
    // from its parent is not scaled twice.
    QList<QPair<QWidget *, int>> ownSizes;
    for (QWidget *widget : widgets)
        if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0)
            ownSizes.append({widget, widget->font().pixelSize()});
    for (const auto &[widget, size] : ownSizes) {
        const int scaled = ScaleFontToScreen(size, screenDpi);
        QFont font = widget->font();
        font.setFamily(InterfaceFontName);
        font.setFamilies({InterfaceFontName});
        if (scaled > 0)
            font.setPixelSize(scaled);
        if (font != widget->font())
            widget->setFont(font);
    }
    for (QWidget *widget : widgets) {
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            StyleDropDownList(combo);
        else if (auto *chart = qobject_cast<QChartView *>(widget))
            ApplyChartFamily(chart, InterfaceFontName);
    }
}

void ApplyInterfaceFont(QWidget *root)
{
    if (!root)
        return;
    const QString family = InterfaceFontName;
    // Controls without a font of their own follow the application's, through their window:
    // a running program hands it the change at once, before that it waits in the queue and
    // a control made under the window meanwhile would still get the old family.
    SetApplicationFamily(family, 0);
    if (root->isWindow())
        QCoreApplication::sendPostedEvents(root, QEvent::ApplicationFontChange);
    for (QWidget *widget : TreeOf(root)) {
        if (auto *chart = qobject_cast<QChartView *>(widget))
            ApplyChartFamily(chart, family);
        if (widget->testAttribute(Qt::WA_SetFont))
            SetFamily(widget, family);
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (QAbstractItemView *view = combo->view())
                SetFamily(view, family);
        }
    }
    // A window on the screen hears of it through its native window: now, not after it has
    // been painted in the old family; last, so that the controls given the family above
    // are not given it twice.
    if (QWindow *native = root->isWindow() ? root->windowHandle() : nullptr)
        QCoreApplication::sendPostedEvents(native, QEvent::ApplicationFontChange);
}
