// The source of the test programs' target that only makes their precompiled header (see
// CMakeLists.txt).
int main()
{
    return 0;
}
