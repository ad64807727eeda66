#pragma once
// What the file dialog works out without the dialog itself.

#include <string>

struct DosyaSuzgeci
{
    std::wstring ad;
    std::wstring desenler;
};

// The dialog's one file type: no type for no patterns; the patterns stand
// for a missing name.
DosyaSuzgeci DosyaSuzgeciKur(const char* ad, const char* desenler);
// Writes the path as UTF-8 with its terminating zero and returns its length;
// 0, and nothing written, when there is no path or it does not fit.
int DosyaYoluYaz(const std::wstring& yol, char* hedef, int kapasite);
