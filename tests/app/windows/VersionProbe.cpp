// A program that only carries (or lacks) a version resource, for the version title's tests.
int main() {
    return 0;
}
