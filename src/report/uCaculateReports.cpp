// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The record's report operations, by the names the rest of the program knows them by:
// each hands the record to the report that builds it.

#include "calc/uCaculate.h"
#include "report/ModelDesignation.h"
#include "report/ReportDoc.h"
#include "report/ReportHtml.h"

bool TCaculate::CaculateAllHtml(QString &ErrorMessage)
{
    return BuildHtmlReport(*this, ErrorMessage);
}

bool TCaculate::CaculateAllDoc(QString &ErrorMessage)
{
    return BuildDocReport(*this, ErrorMessage);
}

QString TCaculate::GetModelDesignation() const
{
    return ModelDesignationOf(*this);
}
