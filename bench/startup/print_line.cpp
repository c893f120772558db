// The trivial program of the start-up figure: it prints the text the
// figure waits for, and ends.
#include <cstdio>

int main() {
  std::puts(" Ваш выбор: ");
  return 0;
}
