// The settings as the check reads them, for the check's own test.
class AppSettings
{
public:
    int deger = 0;
};
