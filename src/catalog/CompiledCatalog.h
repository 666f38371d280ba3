// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The built-in catalog in compiled form: its elements in document order with their
// depth, name and attributes, as the build read them from resources/catalog.xml (the
// source). Building the document from these tables costs a fraction of parsing the XML.

struct TCompiledText
{
    const char16_t *Data;
    int Size;
};

struct TCompiledAttribute
{
    TCompiledText Name;
    TCompiledText Value;
};

struct TCompiledElement
{
    int Depth; // 0 for the document element
    TCompiledText Name;
    int FirstAttribute; // index into CompiledCatalogAttributes
    int AttributeCount;
};

extern const TCompiledElement CompiledCatalogElements[];
extern const int CompiledCatalogElementCount;
extern const TCompiledAttribute CompiledCatalogAttributes[];
