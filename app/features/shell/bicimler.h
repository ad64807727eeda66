#pragma once
// How every screen writes durations, dates and times.

#include "core/tarih.h"

#include <QString>

#include <chrono>

namespace widgets {

// 125 min → "2:05"; the sign is dropped.
QString saatBicim(std::chrono::microseconds sure);
// 45 min → "45 dk", 125 min → "2 sa 5 dk"; negative lengths get "−".
QString sureYazi(std::chrono::microseconds sure);
// "05.03.2026"
QString tarihKisa(const Tarih& t);
// "Perşembe 5 Mart"
QString tarihYazi(const Tarih& t);

QString gunAdi(int haftaGunu); // 1 = Pazartesi
QString ayAdi(int ay);         // 1 = Ocak

} // namespace widgets

namespace ortak {

// 75 → "01:15"; no wrap at a day: 1500 → "25:00".
QString dakikaSaat(int dakika);
// "05.03 09:07"
QString tarihSaat(const Tarih& t);

} // namespace ortak
