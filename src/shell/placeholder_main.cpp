// Until the screens exist: checks that the data file can be read and says so.
#include <cstdio>

#include "nomogram/nomogram_file.h"
#include "shell/fatal.h"

int main() {
  return RunGuarded([] {
    const NomogramFile file = OpenNomogramFile(NomogramSource{});
    std::printf("perfcalc: данные %s прочитаны (%zu записей); экраны программы еще не собраны.\n",
                kNomogramFileName, file.records->size());
    return 0;
  });
}
