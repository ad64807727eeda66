#pragma once
// The data-file keeper's log writer: appends records to "veri.gunluk" on the
// keeper's appending worker and switches to a new log after a rewrite.

#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "data/kalici_kayit_ic.h"
#include "data/kayit_gunlugu.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Owned by the keeper, touched only by jobs of the appending worker (one at
// a time), so it needs no lock.
struct KaliciKayit::Ekleyici
{
    QString yol;
    kayit_gunlugu::Kimlik kimlik;
    std::unique_ptr<QFile> f;
    // End of the sound part of the log; below zero: start the log afresh.
    qint64 saglamBoy = -1;
    bool bozuk = false;
    // Where the records written after a rewrite of the document began start.
    qint64 isaret = 0;
    // Records that found no room on the disk, oldest first: they go out
    // before anything newer, on the next append or the next try. Held as
    // the keeper hands them over, never copied: an import's record is tens
    // of megabytes.
    std::deque<std::shared_ptr<const std::string>> bekleyen;
    // How many of them the rewrite under way holds already.
    std::size_t isaretOncesi = 0;
    // The last append failed for lack of room (the log is sound up to
    // saglamBoy and the records wait in bekleyen).
    bool yerYok = false;

    std::optional<QString> ac(int* kod)
    {
        if (saglamBoy < 0) {
            // A new log (or one that belonged to another document) starts
            // with its head through a writing copy, never half a head.
            const std::string b = kayit_gunlugu::baslik(kimlik);
            if (auto hata = dosya::guvenliYaz(yol, b, kod))
                return hata;
            saglamBoy = qint64(b.size());
        }
        auto yeni = std::make_unique<QFile>(yol);
        // Unbuffered: a failed write says why at once, not at a flush.
        if (!yeni->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return QStringLiteral("veri.gunluk açılamadı: ") + yeni->errorString();
        // Shorter than what was written: someone else's doing; the records
        // are not all there, so the document must be written anew.
        if (yeni->size() < saglamBoy)
            return QStringLiteral("veri.gunluk beklenenden kısa");
        // A torn tail found at loading is cut off before anything follows it.
        if (yeni->size() != saglamBoy && !yeni->resize(saglamBoy))
            return QStringLiteral("veri.gunluk kısaltılamadı: ") + yeni->errorString();
        f = std::move(yeni);
        return std::nullopt;
    }

    // Appends the waiting records and then this one (none: only the waiting
    // ones). Without room the records wait, the log stays sound and yerYok
    // is set; any other failure leaves the log unusable (bozuk).
    std::optional<QString> ekle(const std::shared_ptr<const std::string>& kayit)
    {
        if (bozuk)
            return QStringLiteral("veri.gunluk yazılamıyor; veri dosyası yeniden yazılacak");
        if (kayit && !kayit->empty())
            bekleyen.push_back(kayit);
        int kod = 0;
        const auto basarisiz = [&](const QString& hata) {
            yerYok = dosya::yerYokMu(kod);
            if (!yerYok) {
                // The document is written anew with every record; none waits.
                bozuk = true;
                bekleyen.clear();
                isaretOncesi = 0;
            }
            return hata;
        };
        if (!f)
            if (auto hata = ac(&kod))
                return basarisiz(*hata);
        while (!bekleyen.empty()) {
            // The frame's head, then the record where it stands.
            const std::string& siradaki = *bekleyen.front();
            const std::string bas = kayit_gunlugu::cerceveBasi(kimlik, siradaki);
            kod = 0;
            bool tamam = f->seek(saglamBoy) && kalici_kayit_ic::tamYaz(*f, bas, &kod)
                && kalici_kayit_ic::tamYaz(*f, siradaki, &kod);
            if (tamam) {
                errno = 0;
                tamam = dosya::indir(*f);
                if (!tamam)
                    kod = dosya::sonHataKodu();
            }
            if (!tamam) {
                const QString hata = QStringLiteral("veri.gunluk yazılamadı: ") + dosya::yazmaNedeni(kod, *f);
                // The torn part goes, so the log stays sound; a log that
                // cannot even be cut back is given up.
                if (!f->resize(saglamBoy))
                    kod = 0;
                return basarisiz(hata);
            }
            saglamBoy += qint64(bas.size() + siradaki.size());
            if (isaretOncesi > 0) {
                // Held by the document under way already: not a record of
                // the new log.
                --isaretOncesi;
                isaret = saglamBoy;
            }
            bekleyen.pop_front();
        }
        yerYok = false;
        return std::nullopt;
    }

    // The records written since the mark, framed for the new document.
    std::string kuyruk(const kayit_gunlugu::Kimlik& yeni)
    {
        std::string k = kayit_gunlugu::baslik(yeni);
        if (!f || isaret >= saglamBoy || !f->seek(isaret))
            return k;
        const QByteArray b = f->read(saglamBoy - isaret);
        std::size_t p = 0;
        const std::string_view m(b.constData(), std::size_t(b.size()));
        while (m.size() - p >= 8) {
            std::uint32_t boy = 0;
            for (int i = 0; i < 4; ++i)
                boy |= std::uint32_t(static_cast<unsigned char>(m[p + std::size_t(i)])) << (8 * i);
            if (boy > m.size() - p - 8)
                break;
            k += kayit_gunlugu::cerceve(yeni, m.substr(p + 8, boy));
            p += 8 + boy;
        }
        return k;
    }
};
