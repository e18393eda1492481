/* The parts of musl's internal libm.h (src/internal/libm.h, musl 1.2.2) that these routines
 * use, for building them outside musl. The kernels are renamed so that they never meet a C
 * library's own internal names. */
#ifndef _LIBM_H
#define _LIBM_H

#include <stdint.h>
#include <float.h>
#include <math.h>

#define hidden __attribute__((__visibility__("hidden")))

#ifdef __GNUC__
/* The !! folds every nonzero x to 1, the value __builtin_expect compares against. */
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)
#else
#define predict_true(x) (x)
#define predict_false(x) (x)
#endif

static inline void fp_force_evalf(float x)
{
	/* The volatile store keeps the compiler from dropping the computation of x, which is wanted
	   for the floating-point exception flags it raises and not for its value. */
	volatile float y;
	y = x;
}

static inline void fp_force_eval(double x)
{
	volatile double y;
	y = x;
}

static inline void fp_force_evall(long double x)
{
	volatile long double y;
	y = x;
}

/* sizeof does not evaluate its operand, so x is evaluated once, in the branch taken. Where long
   double is as wide as double, the double branch takes it. */
#define FORCE_EVAL(x) do {                        \
	if (sizeof(x) == sizeof(float)) {         \
		fp_force_evalf(x);                \
	} else if (sizeof(x) == sizeof(double)) { \
		fp_force_eval(x);                 \
	} else {                                  \
		fp_force_evall(x);                \
	}                                         \
} while(0)

/* Reinterprets the bits without converting the number: asuint(1.0f) is 0x3f800000. The argument is
   first converted to the member's type, so a double given here is rounded to float. */
#define asuint(f) ((union{float _f; uint32_t _i;}){f})._i
#define asfloat(i) ((union{uint32_t _i; float _f;}){i})._f
#define asuint64(f) ((union{double _f; uint64_t _i;}){f})._i
#define asdouble(i) ((union{uint64_t _i; double _f;}){i})._f

#define EXTRACT_WORDS(hi,lo,d)                    \
do {                                              \
  uint64_t __u = asuint64(d);                     \
  (hi) = __u >> 32;                               \
  (lo) = (uint32_t)__u;                           \
} while (0)

#define GET_HIGH_WORD(hi,d)                       \
do {                                              \
  (hi) = asuint64(d) >> 32;                       \
} while (0)

#define GET_LOW_WORD(lo,d)                        \
do {                                              \
  (lo) = (uint32_t)asuint64(d);                   \
} while (0)

/* hi is widened before the shift because shifting a 32-bit value by 32 is undefined; the cast on
   lo stops a negative int from sign-extending over the high word. */
#define INSERT_WORDS(d,hi,lo)                     \
do {                                              \
  (d) = asdouble(((uint64_t)(hi)<<32) | (uint32_t)(lo)); \
} while (0)

#define SET_HIGH_WORD(d,hi)                       \
  INSERT_WORDS(d, hi, (uint32_t)asuint64(d))

#define SET_LOW_WORD(d,lo)                        \
  INSERT_WORDS(d, asuint64(d)>>32, lo)

/* These renames must stand before the declarations below, so that declarations, definitions and
   calls all get the same new symbol. */
#define __rem_pio2_large pobbin_musl_rem_pio2_large
#define __rem_pio2 pobbin_musl_rem_pio2
#define __sin pobbin_musl_kernel_sin
#define __cos pobbin_musl_kernel_cos

hidden int    __rem_pio2_large(double*,double*,int,int,int);
hidden int    __rem_pio2(double,double*);
hidden double __sin(double,double,int);
hidden double __cos(double,double);

#endif
