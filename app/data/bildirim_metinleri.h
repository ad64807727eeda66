#pragma once
// The Turkish sentence each owner-app notification carries. Composed once
// when the notification is queued; the owner's app shows it unchanged.

#include "core/json.h"

#include <QString>

// The sentence of a notification record (its kind, acting person and payload).
QString bildirimYazisi(const json::Object& kayit);

// The wording of a short-paid bill: "[masa · ]X hesap, Y alındı, Z eksik"
// with the credit customer when the rest went on credit.
QString eksikYazisi(const json::Object& kayit, bool masali = true);
