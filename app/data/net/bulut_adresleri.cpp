#include "data/net/bulut_adresleri.h"

BulutAdresleri BulutAdresleri::varsayilan()
{
    return {
        QStringLiteral(DARE_BULUT_KIMLIK),
        QStringLiteral(DARE_BULUT_TOKEN),
        QStringLiteral(DARE_BULUT_BELGE),
        QStringLiteral(DARE_BULUT_PROJE),
        QStringLiteral(DARE_BULUT_API_ANAHTARI),
        QStringLiteral(DARE_BULUT_DESTEK),
        QStringLiteral(DARE_BULUT_HESAP_SERVISI),
        QStringLiteral(DARE_BULUT_MENU_SITESI),
    };
}
