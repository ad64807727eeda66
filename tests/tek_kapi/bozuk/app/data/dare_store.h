// The store as the check reads it, for the check's own test.
class DareStore
{
public:
    int sayac = 0;
};
