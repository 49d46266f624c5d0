@shader Kavrix/Character/ZVKCharacter_XRay
// Shows, as a glow, the parts of a character that scenery hides.
@queue 2010
@texture _MainTex white
@color _AdditiveColor 0.6 0.6 0.6 1
// How far in front something must be to count, in the model's units; this keeps a body from showing through itself.
@float _Clearance 0.75

varying vec2 vUv;
varying float vRim;

@pass
@blend One One Zero One
@zwrite Off
@ztest Greater
@vertex
void main() {
    vec3 position = WorldPosition();
    vec3 toCamera = normalize(uCameraPosition - position);
    vUv = Tiled(aUv, _MainTex_ST);
    vRim = 1.0 - abs(dot(WorldNormal(), toCamera));
    vec4 nearer = ToClip(position + toCamera * _Clearance * length(uModel[1].xyz));
    gl_Position = ToClip(position);
    gl_Position.z = (nearer.w > 0.0 ? max(nearer.z / nearer.w, -1.0) : -1.0) * abs(gl_Position.w);
}

@fragment
void main() {
    vec3 surface = mix(texture(_MainTex, vUv).rgb, vec3(1.0), 0.5);
    fragColor = vec4(surface * _AdditiveColor.rgb * _AdditiveColor.a * (0.4 + 0.6 * vRim), 1.0);
}
