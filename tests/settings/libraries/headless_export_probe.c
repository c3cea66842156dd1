/* A plain C program, as other programs use the settings libraries: loads
   the library named on the command line, calls one converter export and
   prints its result ("missing" when the library lacks it). No Qt, no
   display. Usage: probe <library> <export> <input file> <text file> */
#include <dlfcn.h>
#include <stdio.h>

typedef int (*Converter)(const char*, const char*);

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  Converter convert = (Converter)dlsym(library, argv[2]);
  if (!convert) {
    printf("missing\n");
    return 0;
  }
  printf("%d\n", convert(argv[3], argv[4]));
  return 0;
}
