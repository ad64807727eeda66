#pragma once
// The register's shared notebook: who sees which note, who may change or
// delete it, and the owner's notices about new notes.

#include "data/dare_store.h"

#include <QList>
#include <QString>

#include <optional>

namespace NotIslemleri {

// The notes this user may see, newest first.
QList<DareNotu> notlar(const DareStore& d, const Kullanici& kullanici);

// A manager may change every note; anybody else only her own notes that are
// not manager notes.
bool notuDegistirebilir(const DareNotu& not_, const Kullanici& kullanici);

// A new note (no id, or an id not in use) or a change of an existing one.
// bildir = false for the owner's own commands, which need no notice back.
std::optional<QString> notKaydet(DareStore& d, const std::optional<QString>& id, bool kasiyerGorsun,
                                 const Kullanici& kullanici, const QString& metin, bool yoneticiNotu,
                                 bool bildir = true);

// An unknown id changes nothing and is no refusal.
std::optional<QString> notSil(DareStore& d, const QString& id, const Kullanici& kullanici);

} // namespace NotIslemleri
