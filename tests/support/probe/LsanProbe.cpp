// Leaks on purpose: the leak test runs it to show that LeakSanitizer is awake in this build.
#include <cstdio>
#include <cstdlib>

int main() {
    void* volatile leaked = std::malloc(4096);
    std::printf("leaking %p\n", leaked);
    leaked = nullptr;
    return 0;
}
