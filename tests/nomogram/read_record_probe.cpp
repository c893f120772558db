// Reads record argv[1] of kf86v.dat in the current directory and prints it.
#include <cstdio>
#include <cstdlib>

#include "nomogram/nomogram_file.h"
#include "shell/fatal.h"

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1;
  return RunGuarded([n] {
    const NomogramFile file = OpenNomogramFile(NomogramSource{});
    std::printf("%.17g\n", ReadRecord(file, n));
    return 0;
  });
}
